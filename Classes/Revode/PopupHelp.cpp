#include "Classes/Revode/PopupHelp.h"

bool PopupHelp::init() {
    if (!initWithCSBFile("csb/hint_game.csb")) return false;

    // A double tap on the help button must not close the page again.
    dismissing = true;
    playThen("in", [this] { dismissing = false; });
    return true;
}
