// The brush, the target, and the uniforms that tell the program about them.
#include "Classes/KivraFramework/smearnode/SmearNode.h"
#include "Classes/KivraFramework/smearnode/support/GLProgramUtility.h"
#include "Classes/KivraFramework/smearnode/support/SmearShaders.h"
#include "Engine/core/Log.h"
#include "Engine/render/TextureCache.h"

using namespace engine;

namespace {

// Adds nothing of the stamp itself and multiplies the canvas by the stamp's alpha. At a hardness
// of 0.25 the shader writes an alpha of 0.75, so each erasing stamp leaves three quarters of what
// was there.
constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::SrcAlpha};
constexpr const char* kBadAlpha = "Apha value must in [0.0,1.0]";

bool isShare(float value) { return value >= 0 && value <= 1; }

}  // namespace

void SmearNode::initShader() { installProgram("SmearShaderName", smearPositonTextureColor_frag); }

// The program has to sit on the brush before any uniform is bound, because binding to a sprite
// without a program does nothing. A failed build returns before any of that, and a successful one
// puts both alpha thresholds and the hardness back to their defaults.
void SmearNode::installProgram(const std::string& keyName, const char* fragmentSource) {
    const std::string key = GLProgramUtility::generatedUniqueGLProgramKey(keyName, this);
    GLProgram* program = GLProgramUtility::loadGLProgram(GLProgram::kSpriteVertexShader, fragmentSource, key);
    if (!program) return;
    setGLProgram(paintSprite, program);
    bindPaintAlphaValue(0);
    bindTargetAlphaValue(0);
    setPaintHardness(1);
    bindPaintTexture();
}

// Nodes that are not sprites are passed over, but their children are still visited. The node must
// not be null.
void SmearNode::setGLProgram(Node* node, GLProgram* program) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setGLProgram(program);
    for (Node* child : node->getChildren()) setGLProgram(child, program);
}

void SmearNode::setPaint(const std::string& file, PaintType type) {
    setPaint(TextureCache::getInstance()->addImage(file), type);
}

void SmearNode::setPaint(Texture2D* texture, PaintType type) {
    if (!texture) return;
    paintSprite->setTexture(texture);
    bindPaintTexture();
    setPaintType(type);
}

void SmearNode::setTarget(const std::string& file) { setTarget(TextureCache::getInstance()->addImage(file)); }

void SmearNode::setTarget(const Color4B& color) { bindTargetColor(toColor4F(color)); }

void SmearNode::setTarget(Texture2D* texture) {
    if (!texture || texture == targetSprite->getTexture()) return;
    targetSprite->setTexture(texture);
    // Centres the target on the canvas. brushCornerIn() subtracts this position, so it has to be
    // right before the next stamp.
    targetSprite->setPosition(getSprite()->getContentSize().middle());
    bindTargetTexture();
    GLProgramUtility::bindUniformInt(paintSprite, "b_color_enable", 0);
}

// The soft edge setting is read here, which is why a change to it reaches the blending only at the
// next call. The solid flag makes the shader write the target's colour; without it the shader
// writes only the alpha that erasing needs.
void SmearNode::setPaintType(PaintType type) {
    paintType = type;
    if (type != PAINT && type != ERASE) return;
    paintSprite->setBlendFunc(type == ERASE ? kBlendErase : softEdges ? kBlendNormal : kBlendReplace);
    GLProgramUtility::bindUniformInt(paintSprite, "b_solid_enable", type == PAINT);
}

void SmearNode::setPaintHardness(float hardness) {
    if (!isShare(hardness)) logAssertion("Hard value must in [0.0,1.0]");
    paintHardness = hardness;
    GLProgramUtility::bindUniformInt(paintSprite, "b_solid_enable", hardness == 1 || paintType == PAINT);
    GLProgramUtility::bindUniformFloat(paintSprite, "f_solid_rate", 1 - hardness);
}

void SmearNode::bindPaintAlphaValue(float alpha) {
    if (!isShare(alpha)) logAssertion(kBadAlpha);
    GLProgramUtility::bindUniformFloat(paintSprite, "f_alpha_value_paint", alpha);
}

void SmearNode::bindTargetAlphaValue(float alpha) {
    if (!isShare(alpha)) logAssertion(kBadAlpha);
    GLProgramUtility::bindUniformFloat(paintSprite, "f_alpha_value_target", alpha);
}

void SmearNode::bindAntiAliasingPaint(bool soft) {
    softEdges = soft;
    GLProgramUtility::bindUniformInt(paintSprite, "b_paint_anti_aliasing", soft);
}

// While the colour flag is on, the shader uses this colour for every brush pixel and skips the
// target's alpha threshold.
void SmearNode::bindTargetColor(Color4F color) {
    GLProgramUtility::bindUniformInt(paintSprite, "b_color_enable", 1);
    GLProgramUtility::bindUniformVec4(paintSprite, "v_color_target", color);
}

// The size must travel with the texture: the shader multiplies by it to turn a place in the brush
// into pixels.
void SmearNode::bindPaintTexture() {
    GLProgramUtility::bindUniformVec2(paintSprite, "v_texSize_paint", paintSprite->getContentSize().toVec2());
    GLProgramUtility::bindUniformTexture(paintSprite, "s_texture_paint", paintSprite->getTexture());
}

void SmearNode::bindTargetTexture() {
    GLProgramUtility::bindUniformVec2(paintSprite, "v_texSize_target", targetSprite->getContentSize().toVec2());
    GLProgramUtility::bindUniformTexture(paintSprite, "s_texture_target", targetSprite->getTexture());
}

void SmearNode::bindPaintPosition(Vec2 point) {
    GLProgramUtility::bindUniformVec2(paintSprite, "v_texCoord_target", brushCornerIn(targetSprite, point));
}

// Node space counts y upwards and the shader's pixels count downwards, hence the flip. For a 200
// by 100 picture centred at (100, 50), a 20 by 20 brush at (60, 70) has its corner at (50, 20).
Vec2 SmearNode::brushCornerIn(const Sprite* picture, Vec2 point) const {
    const Size size = picture->getContentSize();
    const Vec2 centre = point - picture->getPosition() + size.middle();
    const Vec2 half = paintSprite->getContentSize().middle();
    return {centre.x - half.x, size.height - (centre.y + half.y)};
}
