// Plays the making steps by touch alone, going by what is on the screen.
#pragma once

#include <string>

namespace drive {

class Driver;

// The class of the making step that is on screen, or empty text.
std::string stepOnScreen();

// Makes the move that the step on screen asks for, or waits a moment if it asks for none.
void makeKitchenMove(Driver& driver);

// Plays the step on screen, from wherever it stands, until it has gone.
void playStep(Driver& driver);

// Waits for the kitchen, and plays step after step until it has been left for the decorating table. The cake
// goes into the best oven that the player owns.
void bakeCake(Driver& driver);

// Pieces of the steps, for tests that go their own way from there.
void dismissKitchenHint(Driver& driver);
void crackEgg(Driver& driver);
// Puts every mould into the oven that has been chosen.
void loadOven(Driver& driver);
// Switches the loaded oven on, and off again when the switch lights up. The result is then on screen.
void bakeUntilDone(Driver& driver);
// Waits for the hint hand, and drags what it points at to the topmost node of that name.
void followHand(Driver& driver, const std::string& target);

}  // namespace drive
