/*
 * Holds a texture part and hands it to the renderer with the sprite's flips, blend, program and
 * displayed colour. Every change of picture passes through setSpriteFrame(), which also resets the
 * content size, so a stretched size must be set again afterwards.
 */
#include "Engine/render/Sprite.h"

#include "Engine/render/GLProgram.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::getInstance()->addImage(file));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? createWithSpriteFrame({texture, texture->getRect()}) : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
    if (!frame.texture) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

// Null still empties the sprite, although the result is false.
bool Sprite::initWithTexture(Texture2D* texture) {
    setTexture(texture);
    return texture != nullptr;
}

void Sprite::setTexture(Texture2D* texture) { setSpriteFrame({texture, texture ? texture->getRect() : Rect()}); }

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // Checked before anything is set, which is what keeps the old picture after a failed load.
    return texture && initWithTexture(texture);
}

void Sprite::setSpriteFrame(SpriteFrame value) {
    frame = std::move(value);
    setContentSize(frame.rect.size);
}

void Sprite::setGLProgram(GLProgram* value) { program = value; }

void Sprite::draw(Renderer& renderer, const Mat4& toWorld) {
    drawPart(renderer, frame.rect, {{}, getContentSize()}, toWorld);
}

void Sprite::drawPart(Renderer& renderer, const Rect& source, Rect place, const Mat4& toWorld) const {
    // Must come before the flips, which make sizes negative on purpose.
    if (place.isEmpty()) return;
    if (flippedX) {
        // Mirrors the part within the whole content: in a width of 100, x 10 with width 20 becomes
        // x 90 with width -20, covering 70 to 90.
        place.origin.x = getContentSize().width - place.origin.x;
        place.size.width *= -1;
    }
    if (flippedY) {
        place.origin.y = getContentSize().height - place.origin.y;
        place.size.height *= -1;
    }
    renderer.drawPicture({frame.texture, blend, program}, source, place, getDisplayedColor(), toWorld);
}

}  // namespace engine
