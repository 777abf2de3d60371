/*
 * Lays text out as soon as its words, size or box change, but makes the texture no earlier than
 * the next draw, when the window's scale is at hand. A new layout drops the picture. A new style
 * leaves it in place, and draw() notices by comparing the style and scale that the picture was
 * made with.
 */
#include "Engine/render/Label.h"

#include <algorithm>

#include "Engine/render/Renderer.h"
#include "Engine/render/Texture2D.h"
#include "Engine/render/text/TextRasteriser.h"

namespace engine {
namespace {

// The share of the spare room that lies to the left of the text, and below it.
float shareBefore(TextHAlignment alignment) {
    return alignment == TextHAlignment::Left ? 0 : alignment == TextHAlignment::Center ? 0.5f : 1;
}

float shareBefore(TextVAlignment alignment) {
    return alignment == TextVAlignment::Bottom ? 0 : alignment == TextVAlignment::Center ? 0.5f : 1;
}

}  // namespace

Label* Label::create(std::string text, float fontSize) {
    Label* label = make<Label>();
    label->setFontSize(fontSize);
    label->setString(std::move(text));
    return label;
}

Label::Label() { setAnchorPoint(kAnchorMiddle); }

void Label::setString(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layOut();
}

void Label::setFontSize(float size) {
    fontSize = std::max(size, 1.f);
    layOut();
}

void Label::setDimensions(Size size) {
    if (std::exchange(dimensions, size) != size) layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    // No new layout is needed: draw() rasterises again for a new horizontal alignment and merely
    // moves the picture for a vertical one.
    style.alignment = horizontal;
    verticalAlignment = vertical;
}

void Label::enableOutline(Color4B color, float width) {
    style.outlineColor = color;
    style.outline = std::max(width, 0.f);
}

void Label::layOut() {
    layout = TextLayout::fit(text, fontSize, dimensions.width, dimensions.height);
    // draw() does not compare the text, so without this it would go on showing the old one.
    picture = nullptr;
    // Label's own override would store this size as the box, and the label would no longer follow
    // its text.
    Node::setContentSize({dimensions.width > 0 ? dimensions.width : layout.width,
                          dimensions.height > 0 ? dimensions.height : layout.height});
}

void Label::draw(Renderer& renderer, const Mat4& toWorld) {
    if (layout.width <= 0) return;
    const float scale = renderer.getWindowScale();
    if (!picture || pictureStyle != style || pictureScale != scale) {
        TextPicture fresh = rasteriseText(layout, style, scale);
        picture = makeRef<Texture2D>(std::move(fresh.pixels));
        pictureStyle = style;
        pictureScale = scale;
        pictureMargin = fresh.margin;
    }

    // With a box 200 wide, centred text 100 wide and a margin of 2, the left edge is 100 * 0.5 - 2
    // = 48. The height is worked out from the top, so any surplus rows of the picture fall below
    // the text.
    const Size spare = getContentSize() - getTextSize();
    const Size size = picture->getContentSize() / scale;
    const float margin = pictureMargin / scale;
    const float top = spare.height * shareBefore(verticalAlignment) + layout.height + margin;
    Vec2 corner(spare.width * shareBefore(style.alignment) - margin, top - size.height);

    // Text that is neither scaled nor turned is sharpest on whole pixels.
    if (toWorld[0][0] == 1 && toWorld[1][1] == 1) {
        // At a scale of 1 a shift in the world is the same shift in the node, so it can be added
        // to the corner.
        const Vec2 world = transformPoint(toWorld, corner);
        corner += renderer.snapToPixel(world) - world;
    }
    renderer.drawPicture({picture}, picture->getRect(), {corner, size}, getDisplayedColor(), toWorld);
}

}  // namespace engine
