/*
 * Lets a player and a monkey take turns at one game and checks the settings after each frame. The
 * watcher set in the constructor does the checking, and it also ends the player's turn: playFor
 * sets a countdown and a sight to wait for, and watchFrame throws PushedAside out of the middle of
 * the player's step when either is reached. A drive::Failure is not caught here and reaches the
 * test. The seed settles the options, the player's way and the random draws, so a run can be
 * chosen again by its seed.
 */
#include "Tests/Support/Abuse.h"

#include <set>

#include "Engine/core/Clock.h"
#include "Engine/storage/Settings.h"
#include "Tools/drive/bot/Baker.h"

using namespace engine;
using drive::find;

namespace {

struct PushedAside {};

const std::string kPurses[] = {"key_gold_number", "key_diamond_number", "KEY_TICKET_COUNT"};

// Neither is a stock: the mark of no prize, and the uses of the spatula, which never runs out.
const std::set<std::string> kMayBeNegative = {"wheel_prize_owed", "10111"};

// A key that is not there counts as 0, so a purse that appears for the first time is no loss.
long long amount(const SavedValues& values, const std::string& key) {
    return values.contains(key) ? std::atoll(values.at(key).c_str()) : 0;
}

// Halving the seed first gives each size to an even and an odd seed, and so to both ways of the
// player. Seed 3 gives 3 / 2 % 4 = 1, which is 1280 by 720, and 3 % 3 = 0, which is Chinese.
drive::Options optionsFor(unsigned seed, const std::string& dataDir) {
    constexpr std::pair<int, int> kSizes[] = {{960, 640}, {1280, 720}, {1024, 768}, {1218, 563}};
    const auto [width, height] = kSizes[seed / 2 % std::size(kSizes)];
    return {.dataDir = dataDir, .width = width, .height = height, .language = seed % 3 ? "en" : "zh", .seed = seed};
}

std::string placeOnScreen() {
    for (const char* name : {"DayNightSwitchLayer", "MainRevodeScene", "EmbryoChooseLayer", "DecorateScene"})
        if (find(name)) return name;
    return drive::stepOnScreen();
}

}  // namespace

unsigned abuseSeed() {
    const char* seed = std::getenv("CAKE_SHOP_SEED");
    return seed ? std::atoi(seed) : 1;
}

// Takes the state before, lowers just the purses that shrank, and asks whether that is the whole
// change. Gold from 500 to 300 and nothing else is half a purchase; if any other key changed too,
// it is not.
bool isHalfPurchase(const SavedValues& before, const SavedValues& after) {
    SavedValues onlyPoorer = before;
    for (const std::string& purse : kPurses)
        if (amount(after, purse) < amount(before, purse)) onlyPoorer[purse] = after.at(purse);
    return after != before && after == onlyPoorer;
}

Abuse::Abuse(unsigned seed, const std::string& dataDir)
    : Driver(optionsFor(seed, dataDir)),
      player(*this, seed % 2 ? drive::Player::Way::Bake : drive::Player::Way::Buy),
      monkey(*this, seed),
      chance(seed) {
    setFrameWatcher([this] { watchFrame(); });
}

void Abuse::enrich() {
    Settings* settings = Settings::getInstance();
    settings->setInt("key_gold_number", 20'000);
    settings->setInt("key_diamond_number", 200);
    settings->setInt("KEY_TICKET_COUNT", 20);
    settings->setInt("key_lv_hearts", 1990);
    settings->setInt("THIS_DAY_KEY", 17);
    for (int cake = 10200; cake <= 10600; cake += 100)
        settings->setBool("KEY_RESEARCH_PREFIX_" + std::to_string(cake), true);
}

void Abuse::takeTurns(int monkeyFrames) {
    using enum JavaHost::Video;
    constexpr JavaHost::Video kVideos[] = {Watch, Watch, Skip, None, Hold};
    // These pass too soon for chance to stop there often.
    constexpr const char* kBriefSights[] = {"PopupConfirmTask", "EmbryoChooseLayer", "BakeResultLayer",
                                            "PopupAppraise",    "PhotoPreviewLayer", "DayNightSwitchLayer"};
    constexpr int kLongestPlay = 1500, kSecondsInTwoDays = 2 * 24 * 3600;

    player.setStyle(between(0, 1) ? drive::Decorator::Style::Rich : drive::Decorator::Style::AsOrdered);
    // Drawn in a statement of its own: as two arguments of one call, the draws could come in
    // either order, and a seed would not fix the run.
    const int playerFrames = between(1, kLongestPlay);
    playFor(playerFrames, kBriefSights[between(0, std::size(kBriefSights) - 1)]);
    if (find("MainRevodeScene") && between(0, 2) > 0) openSideScreen();

    if (between(0, 4) == 0) Clock::advance(between(0, kSecondsInTwoDays));
    host().setVideo(kVideos[between(0, std::size(kVideos) - 1)]);
    monkey.play(monkeyFrames);
    host().setVideo(Watch);
    playToNextPlace();
}

// The condition is never true, so it is the watcher that ends the turn. By then playerFramesLeft
// is 0 again, which keeps the countdown off while the monkey plays.
void Abuse::playFor(int frames, const std::string& orUntilSeen) {
    awaitedSight = orUntilSeen;
    playerFramesLeft = frames;
    try {
        player.playUntil([] { return false; }, "the end of time");
    } catch (const PushedAside&) {
    }
}

void Abuse::openSideScreen() {
    constexpr const char* kButtons[] = {"btn_raffle", "btn_cakebook", "btn_dress",      "btn_decoration",
                                        "btn_click",  "btn_setting",  "btn_certificate"};
    player.enterShop();
    const std::string name = kButtons[between(0, std::size(kButtons) - 1)];
    if (find(name)) tap(name);
    if (name != "btn_click") return;

    // The shelf leads to a cake for fun, and so to its photo.
    constexpr int kFramesForACake = 4000;
    seconds(1);
    playFor(kFramesForACake, "PhotoPreviewLayer");
}

// The place is taken once, as the lambda is made, and compared with the current one at each call.
void Abuse::playToNextPlace() {
    player.playUntil([place = placeOnScreen()] { return placeOnScreen() != place; }, "the next place");
}

void Abuse::watchFrame() {
    constexpr int kFramesToOneDrawn = 100;
    setDrawing(between(1, kFramesToOneDrawn) == 1);

    if (const SavedValues& saved = Settings::getInstance()->getAll(); saved != lastSaved) {
        if (isHalfPurchase(lastSaved, saved)) throw drive::Failure("half a purchase in " + placeOnScreen());
        lastSaved = saved;
        fire(onSaved, saved);
    }
    if (const SavedValues& written = Settings::getInstance()->getSaved(); written != lastWritten) {
        lastWritten = written;
        fire(onWritten, written);
    }
    // An item is charged for as it lands, a moment before the one in hand goes back.
    if (!isDown(0) && !isDown(1))
        for (const auto& [key, value] : lastSaved)
            if (value.starts_with('-') && !kMayBeNegative.contains(key)) throw drive::Failure(key + " is " + value);

    constexpr int kFramesToOneLook = 20;
    // Outside playFor nothing would catch PushedAside, so 0 means that no countdown runs.
    if (playerFramesLeft == 0) return;
    // A sight found sets the count to 1, and the next line brings it to 0 and throws in the same
    // frame.
    if (playerFramesLeft % kFramesToOneLook == 0 && find(awaitedSight)) playerFramesLeft = 1;
    if (--playerFramesLeft == 0) throw PushedAside();
}
