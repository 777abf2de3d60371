/*
 * Shows the text on the bulb layout, playing "in" once and then looping "standby"; a touch during
 * "in" replaces the waiting "standby" with "out".
 */
#include "Classes/KivraFramework/PopupHintMessage.h"

#include "Engine/ui/Text.h"

using namespace engine;

void PopupHintMessage::show(const std::string& text) { showOnTop(make<PopupHintMessage>(text)); }

bool PopupHintMessage::init(const std::string& text) {
    if (!initWithCSBFile("csb/hint_bulb.csb")) return false;

    if (auto* label = view<ui::Text>("Text_1")) label->setString(text);
    playThen("in", [this] { play("standby", true); });
    return true;
}
