#pragma once

#include <string>

#include "Engine/render/text/TextLayout.h"
#include "Engine/render/text/TextStyle.h"
#include "Engine/scene/Node.h"

namespace engine {

class Texture2D;

// UTF-8 text in the game's one typeface, anchored at its middle and centred both ways until told otherwise. It is
// rasterised at the window's scale. The node's own colour tints letters and outline alike.
class Label : public Node {
public:
    static Label* create(std::string text, float fontSize);

    Label();

    const std::string& getString() const { return text; }
    void setString(std::string value);
    void setFontSize(float size);

    // The box, which is the content size. The text wraps at its width and shrinks until it fits. A side of 0, as both
    // are at first, follows the text.
    void setDimensions(Size size);
    void setContentSize(Size size) override { setDimensions(size); }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical = TextVAlignment::Center);

    void setTextColor(Color4B color) { style.color = color; }
    // The outline lies outside the letters and does not count towards the size.
    void enableOutline(Color4B color, float width);

    // The lines as they are shown, and their size after any shrinking.
    const TextLayout& getLayout() const { return layout; }
    Size getTextSize() const { return {layout.width, layout.height}; }

    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    void layOut();

    std::string text;
    float fontSize = 20;
    Size dimensions;
    TextStyle style;
    TextVAlignment verticalAlignment = TextVAlignment::Center;
    TextLayout layout;

    // The picture is made when it is first drawn, and again when its style or scale is out of date.
    RefPtr<Texture2D> picture;
    TextStyle pictureStyle;
    float pictureScale = 0;
    int pictureMargin = 0;
};

}  // namespace engine
