/*
 * Paints a target picture only where a second picture, the region map, has the chosen colour. The
 * base is set up first with an empty brush, since the map is centred by the target and its
 * uniforms go to the brush's program. The map is held twice: as a sprite whose texture the shader
 * samples, and as an image that getPixelColor() reads. A colour read there can be handed to
 * setSegmentColor() to select the region under a point.
 */
#include "Classes/KivraFramework/smearnode/SmearSegment.h"

#include "Classes/KivraFramework/smearnode/support/GLProgramUtility.h"
#include "Classes/KivraFramework/smearnode/support/SmearShaders.h"
#include "Engine/render/Image.h"

using namespace engine;

SmearSegment* SmearSegment::createWithSegment(const std::string& segmentFile, const std::string& targetFile) {
    return makeWith<SmearSegment>([&](SmearSegment& node) { return node.initWithSegment(segmentFile, targetFile); });
}

bool SmearSegment::initWithSegment(const std::string& segmentFile, const std::string& targetFile) {
    if (!init(Sprite::create(targetFile), Sprite::create())) return false;
    setSegment(segmentFile);
    return true;
}

void SmearSegment::initShader() { installProgram("SmearSegmentShaderName", SmearSegmentPositonTextureColor_frag); }

void SmearSegment::setSegment(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return;
    segment = sprite;
    segment->setPosition(getTarget()->getContentSize().middle());
    bindSegmentTexture();
    segmentPixels = Image::createWithFile(file);
}

void SmearSegment::bindSegmentTexture() {
    // Filtering would mix the colours of neighbouring regions.
    segment->getTexture()->setAntiAliased(false);
    GLProgramUtility::bindUniformVec2(getPaint(), "v_texSize_segment", segment->getContentSize().toVec2());
    GLProgramUtility::bindUniformTexture(getPaint(), "s_texture_segment", segment->getTexture());
}

void SmearSegment::bindSegmentColor(const Color4F& color) {
    GLProgramUtility::bindUniformVec4(getPaint(), "v_color_segment", color);
}

void SmearSegment::setTarget(Texture2D* picture) {
    SmearNode::setTarget(picture);
    // The base returns early when the picture is already the target, so the flag is cleared here
    // to let that picture replace a flat colour.
    GLProgramUtility::bindUniformInt(getPaint(), "b_color_enable", 0);
}

Color4F SmearSegment::getPixelColor(const Vec2& worldPoint) const {
    if (!segmentPixels) return {};
    const Vec2 point = getSprite()->convertToNodeSpace(worldPoint);
    if (!Rect(0, 0, segmentPixels->getWidth(), segmentPixels->getHeight()).contains(point)) return {};
    // Image rows count from the top: in a map 100 high, a point at y 30 reads row 70.
    return toColor4F(segmentPixels->getPixel(point.x, segmentPixels->getHeight() - point.y));
}
