/*
 * Puts an app's icon into a sprite and then restores the size that the sprite had before.
 */
#include "Classes/Promotion/AppIcon.h"

#include "Classes/Promotion/PromotionDataInfo.h"
#include "Engine/render/Sprite.h"

using namespace engine;

void showAppIcon(Sprite* sprite, const PromotionDataInfo& app) {
    const Size size = sprite->getContentSize();
    if (!app.hasIcon() || !sprite->setTexture(app.getIconLocalFilePath())) sprite->setTexture("promotion_icon.png");
    sprite->setContentSize(size);
}
