#pragma once

#include <map>
#include <random>
#include <string>

#include "Tests/Support/Game.h"
#include "Tools/drive/Monkey.h"
#include "Tools/drive/bot/Player.h"

using SavedValues = std::map<std::string, std::string>;

// Each test of abuse is one short run. CAKE_SHOP_SEED in the environment chooses another.
unsigned abuseSeed();

// Whether money or tickets went between the two with nothing to show for them.
bool isHalfPurchase(const SavedValues& before, const SavedValues& after);

// A player and a monkey who take turns. The player brings the game to places that a monkey would never reach, and
// is pushed aside at a random frame, often with a finger down. After the monkey it has to get on from wherever it is.
// Throws drive::Failure if it cannot, or if a frame leaves a debt or half a purchase.
class Abuse : public drive::Driver {
public:
    // The seed also chooses the language and the screen.
    Abuse(unsigned seed, const std::string& dataDir = "");

    // Every cake, and plenty to spend. Call it before the first frame.
    static void enrich();

    void takeTurns(int monkeyFrames);

    drive::Player player;
    // Called after each frame that has changed the settings.
    std::function<void(const SavedValues&)> onSaved;
    // Called with what the store holds, after each frame in which a write of the settings has finished.
    std::function<void(const SavedValues&)> onWritten;

private:
    void watchFrame();
    void playFor(int frames, const std::string& orUntilSeen);
    void openSideScreen();
    void playToNextPlace();
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(chance); }

    drive::Monkey monkey;
    std::mt19937 chance;
    SavedValues lastSaved, lastWritten;
    int playerFramesLeft = 0;
    std::string awaitedSight;
};
