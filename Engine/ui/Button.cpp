/*
 * Shows one of up to three images in a single picture, chosen by the button's state, and lets its
 * size follow the normal image until it is changed.
 */
#include "Engine/ui/Button.h"

#include "Engine/ui/Picture.h"

namespace engine::ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return make<Button>(normal, pressed, disabled);
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    pressedImage = pressed;
    disabledImage = disabled;
    picture = Picture::create({});
    addPart(picture);
    loadTextureNormal(normal);
    return true;
}

void Button::loadTextureNormal(const std::string& file) {
    // Compared before normalSize changes: a button still as large as its old image takes the new
    // size, and another keeps its own.
    const bool followsImage = getContentSize() == normalSize;
    normalImage = file;
    picture->setImage(file);
    normalSize = picture->getImageSize();
    if (followsImage) setContentSize(normalSize);
    onStateChanged();
}

void Button::onSizeChanged() { picture->setContentSize(getContentSize()); }

void Button::onStateChanged() {
    Pressable::onStateChanged();
    // Disabled comes before pressed; a state without an image shows the normal one.
    if (!isEnabled() && !disabledImage.empty()) return picture->setImage(disabledImage);
    picture->setImage(isHighlighted() && !pressedImage.empty() ? pressedImage : normalImage);
}

}  // namespace engine::ui
