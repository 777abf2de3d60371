// The ways between the screens of the game. A screen leaves by one of these, and so needs neither the class of the
// screen that comes next nor how it is built. Only this file's source includes the scenes.
#pragma once

#include <functional>

namespace ways {

// How the running screen hands over to the next. The player sees it, so each caller says which.
struct Passage {
    enum class Kind { Cut, FadeThroughWhite, Curtain, WhiteVeil };
    Kind kind;
    float seconds;
};

// At once.
constexpr Passage cut() { return {Passage::Kind::Cut, 0}; }
// To white and back, in that time all told; no input is heard meanwhile.
constexpr Passage fadeThroughWhite(float seconds) { return {Passage::Kind::FadeThroughWhite, seconds}; }
// The loading curtain closes, stands on the next screen for that long, and opens.
constexpr Passage curtain(float seconds) { return {Passage::Kind::Curtain, seconds}; }
// A white veil covers the running screen in that time; only then is the next one built, and shown at once.
constexpr Passage whiteVeil(float seconds) { return {Passage::Kind::WhiteVeil, seconds}; }

// `whenShown` runs once the title stands whole on the screen.
void toTitle(Passage passage, std::function<void()> whenShown = {});
// `afterwards` runs once the shop has replaced the running screen, or is on its way to.
void toShop(Passage passage, const std::function<void()>& afterwards = {});
void toKitchen(int cakeId, Passage passage);
// With `chooseEmbryo`, the cake chooser opens over the decorating table first.
void toDecoration(int cakeId, bool chooseEmbryo, Passage passage);
void toDressUp(Passage passage);

// Leaving the kitchen or the decorating table before the cake is finished.
void fadeBackToShop();
// Goes back if the player says yes to that text.
void askToGoBackToShop(int questionId);

}  // namespace ways
