/*
 * Draws a container's plain fill and optional background picture, and clips its whole subtree to
 * its bounds if asked to.
 */
#include "Engine/ui/Layout.h"

#include "Engine/render/Renderer.h"
#include "Engine/ui/Picture.h"

namespace engine::ui {

Layout::Layout() { setAnchorPoint({}); }

Picture* Layout::setBackgroundImage(const std::string& file) {
    // The picture is made on the first call and reused later, so a new file replaces the image
    // rather than adding a part.
    if (!picture) {
        picture = Picture::create({});
        addPart(picture);
    }
    picture->setImage(file);
    picture->setContentSize(getContentSize());
    return picture;
}

void Layout::onSizeChanged() {
    if (picture) picture->setContentSize(getContentSize());
}

void Layout::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (!clips || !isVisible()) return Widget::visit(renderer, parentToWorld);
    // The bounding box is in the parent's coordinates, hence the parent's matrix. Each push needs
    // the pop below.
    renderer.pushScissor(transformRect(parentToWorld, getBoundingBox()));
    Widget::visit(renderer, parentToWorld);
    renderer.popScissor();
}

void Layout::draw(Renderer& renderer, const Mat4& toWorld) {
    if (fill.a == 0) return;
    const Color4F own = toColor4F(fill);
    const Color4F tint = getDisplayedColor();
    renderer.fillRect({{}, getContentSize()}, {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a},
                      toWorld);
}

}  // namespace engine::ui
