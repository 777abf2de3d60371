#pragma once

#include "Engine/ui/Text.h"

namespace engine::ui {

// A text that shows a hint while it is empty. No screen asks the player to type, so it takes no keys.
class TextField : public Text {
public:
    static TextField* create(const std::string& text = {}, float fontSize = 28) {
        return make<TextField>(text, fontSize);
    }

    void setPlaceHolder(std::string value) {
        hint = std::move(value);
        refresh();
    }

protected:
    std::string getShownText() const override { return getString().empty() ? hint : getString(); }

private:
    std::string hint;
};

}  // namespace engine::ui
