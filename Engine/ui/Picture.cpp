/*
 * Shows an image as a nine-part sprite, working out cap insets that leave a stretchable middle
 * between the corners.
 */
#include "Engine/ui/Picture.h"

#include <algorithm>
#include <cmath>

#include "Engine/render/TextureCache.h"

namespace engine::ui {

Picture* Picture::create(const std::string& file) {
    auto* picture = make<Picture>();
    picture->setAnchorPoint({});
    picture->setImage(file);
    picture->setContentSize(picture->getImageSize());
    return picture;
}

void Picture::setImage(const std::string& file) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
    const Size size = getContentSize();
    const Size oldImageSize = getImageSize();
    setTexture(texture);
    // The size is written back so that swapping the texture cannot change it.
    setContentSize(size);
    // An image of the same size keeps the insets it had, also those set by hand.
    if (getImageSize() == oldImageSize) return;
    // A 40 by 30 image gets corners of 14, which leaves a middle of 12 by 2. With no image this is
    // -1, which setInset raises to 0.
    const float corner = std::floor(std::min(getImageSize().width, getImageSize().height) / 2) - 1;
    setInset({corner, corner});
}

void Picture::setInset(Vec2 corner) {
    const Size image = getImageSize();
    const float x = std::max(0.f, std::min(corner.x, image.width / 2 - 1));
    const float y = std::max(0.f, std::min(corner.y, image.height / 2 - 1));
    setCapInsets({x, y, image.width - 2 * x, image.height - 2 * y});
}

}  // namespace engine::ui
