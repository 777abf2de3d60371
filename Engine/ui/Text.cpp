/*
 * Wraps a label and keeps the widget as large as what the label shows. Changes to the string, font
 * size or dimensions end in refresh, which passes on the text from getShownText and then takes
 * over the label's size.
 */
#include "Engine/ui/Text.h"

#include "Engine/render/Label.h"

namespace engine::ui {

Text* Text::create(const std::string& text, float fontSize) { return make<Text>(text, fontSize); }

bool Text::init(const std::string& text, float fontSize) {
    label = Label::create({}, fontSize);
    label->setAnchorPoint({});
    addPart(label);
    setString(text);
    return true;
}

void Text::setString(const std::string& value) {
    string = value;
    refresh();
}

void Text::setFontSize(float size) {
    label->setFontSize(size);
    refresh();
}

void Text::setTextColor(Color4B color) { label->setTextColor(color); }

void Text::enableOutline(Color4B color, float width) { label->enableOutline(color, width); }

void Text::setAlignment(TextHAlignment alignment) { label->setAlignment(alignment); }

void Text::setContentSize(Size size) {
    // The size goes to the label as limits for its layout; the widget's own size is read back from
    // the label in refresh.
    label->setDimensions(size);
    refresh();
}

void Text::refresh() {
    label->setString(getShownText());
    // The base version is named because this class's override calls refresh, which would recurse
    // without end and turn the measured size into a limit.
    Widget::setContentSize(label->getContentSize());
}

}  // namespace engine::ui
