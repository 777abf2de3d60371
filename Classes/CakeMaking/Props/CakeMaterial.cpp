/*
 * Adds a shadow and a resting scale to the draggable sprite. The ways to create one, by material
 * id, by file names or by textures, all end in the same init. The touch handlers let DragSprite do
 * the dragging and switch the shadow around it.
 */
#include "Classes/CakeMaking/Props/CakeMaterial.h"

#include "Engine/render/TextureCache.h"

using namespace engine;

namespace {

Texture2D* load(const std::string& file) { return TextureCache::getInstance()->addImage(file); }

}  // namespace

CakeMaterial* CakeMaterial::create(const std::string& file, const std::string& shadowFile) {
    return create(load(file), load(shadowFile));
}

bool CakeMaterial::init(int materialId) {
    const std::string stem = "ui_public/makecake/material/" + std::to_string(materialId);
    return init(load(stem + ".png"), load(stem + "_s.png"));
}

bool CakeMaterial::init(Texture2D* image, Texture2D* shadowImage) {
    if (!DragSprite::init(image)) return false;

    if (shadowImage) {
        shadow = Sprite::createWithTexture(shadowImage);
        shadow->setAnchorPoint({0.5f, 0});
        // The middle of the image's lower edge, in the item's own space, so the shadow moves and
        // scales along with it.
        shadow->setPosition(getContentSize().width / 2, 0);
        addChild(shadow, -1);
    }
    setScale(originalScale);
    return true;
}

void CakeMaterial::setShadowVisiable(bool show) {
    if (shadow) shadow->setVisible(show);
}

void CakeMaterial::setOriginalScale(float value) {
    // Stored as well as applied, since the glide home and the end of a touch both return to it.
    originalScale = value;
    setScale(value);
}

bool CakeMaterial::touchBegan(Touch* touch) {
    if (!DragSprite::touchBegan(touch)) return false;
    // Reached just when the touch was accepted, so a touch elsewhere leaves the shadow alone.
    setShadowVisiable(false);
    return true;
}

void CakeMaterial::touchEnded(Touch* touch) {
    DragSprite::touchEnded(touch);
    setShadowVisiable(true);
    // Follows the base class, which may have begun a glide that scales slowly; this puts the item
    // at its resting scale at once.
    setScale(originalScale);
}
