#pragma once

#include "Engine/ui/Text.h"

namespace engine::ui {

// A text for amounts, in which two characters are signs: "/" shows as the lead sign, and "." as nothing.
class TextAtlas : public Text {
public:
    static TextAtlas* create(const std::string& text = {}, float fontSize = 28);

    // It starts as "+".
    void setLeadSign(std::string sign);

protected:
    std::string getShownText() const override;

private:
    std::string leadSign = "+";
};

}  // namespace engine::ui
