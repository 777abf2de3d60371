/*
 * Keeps a selected flag and shows it through a mark over a background and through named children.
 * A finished touch flips the flag by way of setSelected(), and only then is the listener told.
 */
#include "Engine/ui/CheckBox.h"

#include "Engine/ui/Picture.h"

namespace engine::ui {

CheckBox* CheckBox::create(const std::string& background, const std::string& mark) {
    return make<CheckBox>(background, mark);
}

bool CheckBox::init(const std::string& background, const std::string& mark) {
    backgroundPicture = Picture::create(background);
    markPicture = Picture::create(mark);
    addPart(backgroundPicture);
    addPart(markPicture);
    setContentSize(backgroundPicture->getImageSize());
    setSelected(false);
    return true;
}

void CheckBox::setSelected(bool value) {
    selected = value;
    markPicture->setVisible(selected);
    // Only the children present now are switched; one added later is matched at the next call.
    for (Node* child : getChildren()) {
        if (child->getName() == "on") child->setVisible(selected);
        if (child->getName() == "off") child->setVisible(!selected);
    }
}

void CheckBox::onSizeChanged() {
    backgroundPicture->setContentSize(getContentSize());
    // A mark of another size than the background is an emblem on it, not a second face.
    if (markPicture->getImageSize() == backgroundPicture->getImageSize()) markPicture->setContentSize(getContentSize());
    // Placed after any resizing, since the offset depends on the mark's final size.
    markPicture->setPosition((getContentSize() - markPicture->getContentSize()).middle());
}

void CheckBox::onTouch(TouchEventType type, Touch*) {
    if (type != TouchEventType::Ended) return;
    // Flipped before the callback, so a listener that asks isSelected() gets the new state.
    setSelected(!selected);
    fire(callback, this, selected ? EventType::Selected : EventType::Unselected);
}

}  // namespace engine::ui
