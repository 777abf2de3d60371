#pragma once

#include "Engine/render/text/TextStyle.h"
#include "Engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A text is as large as its words. Once it is given a size, it wraps and shrinks to fit that.
class Text : public Widget {
public:
    static Text* create(const std::string& text = {}, float fontSize = 28);
    bool init(const std::string& text, float fontSize);

    const std::string& getString() const { return string; }
    void setString(const std::string& value);
    void setFontSize(float size);
    void setTextColor(Color4B color);
    void enableOutline(Color4B color, float width);
    void setAlignment(TextHAlignment alignment);

    void setContentSize(Size size) override;

protected:
    virtual std::string getShownText() const { return string; }
    void refresh();

private:
    using Widget::init;

    Label* label = nullptr;
    std::string string;
};

}  // namespace engine::ui
