/*
 * Fills the layer's content size with one rectangle. The colour given at creation is split into
 * the node's colour and opacity, and draw() reads them back, so later changes to either show at
 * once.
 */
#include "Engine/render/LayerColor.h"

#include "Engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
    return makeWith<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(Color4B color, Size size) {
    LayerColor* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

bool LayerColor::initWithColor(Color4B color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return Layer::init();
}

void LayerColor::draw(Renderer& renderer, const Mat4& toWorld) {
    renderer.fillRect({{}, getContentSize()}, getDisplayedColor(), toWorld);
}

}  // namespace engine
