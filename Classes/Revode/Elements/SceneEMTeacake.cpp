/*
 * Chooses the tap sound by layout and widget together, because the same number is a different
 * object in another variant: "2" is the teapot only in the first of these layouts.
 */
#include "Classes/Revode/Elements/SceneEMTeacake.h"

const char* SceneEMTeacake::tapSound(const std::string& widgetName) const {
    const std::string layout = chosenLayout(EMRevodeID::TEACAKE);
    const bool isTeapot = layout == "csb/2_Scene_rest_1.csb" && widgetName == "2";
    const bool isBell =
        layout == "csb/2_Scene_rest_8.csb" && (widgetName == "3" || widgetName == "4" || widgetName == "5");
    return isTeapot ? "sounds/ui/dw_mixdown.mp3" : isBell ? "sounds/ui/dw1_mixdown.mp3" : kTapSound;
}
