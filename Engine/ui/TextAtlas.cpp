/*
 * Replaces two characters on the way to the label, while getString still returns the text as it
 * was set.
 */
#include "Engine/ui/TextAtlas.h"

namespace engine::ui {

TextAtlas* TextAtlas::create(const std::string& text, float fontSize) { return make<TextAtlas>(text, fontSize); }

void TextAtlas::setLeadSign(std::string sign) {
    leadSign = std::move(sign);
    refresh();
}

std::string TextAtlas::getShownText() const {
    std::string shown;
    // With the lead sign "+", "/1.500" shows as "+1500".
    for (const char character : getString()) {
        if (character == '/') {
            shown += leadSign;
        } else if (character != '.') {
            shown += character;
        }
    }
    return shown;
}

}  // namespace engine::ui
