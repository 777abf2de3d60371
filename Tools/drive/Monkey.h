#pragma once

#include <random>

#include "Tools/drive/Driver.h"

namespace drive {

// Plays at random: taps, drags, scribbles, second fingers and back keys. Most touches aim at something on screen,
// since blind ones would rarely get far into the game.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver(driver), chance(seed) {}

    // Runs exactly that many frames, and a few more to lift its fingers.
    void play(int frames);

private:
    struct Gesture {
        int framesLeft = 0;
        engine::Vec2 goal;
        bool scribbles = false;
    };

    void actForOneFrame();
    void press(int finger);
    void carryOn(int finger);
    engine::Vec2 pickPoint();
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(chance); }
    bool oneIn(int times) { return between(1, times) == 1; }

    Driver& driver;
    std::mt19937 chance;
    Gesture gestures[2];
    int restFrames = 0;
};

}  // namespace drive
