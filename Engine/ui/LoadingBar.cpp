/*
 * Lays out one picture whose width stands for a percentage; a change of percent, padding or widget
 * size runs the same layout again.
 */
#include "Engine/ui/LoadingBar.h"

#include <algorithm>

#include "Engine/ui/Picture.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& image) { return make<LoadingBar>(image); }

bool LoadingBar::init(const std::string& image) {
    picture = Picture::create(image);
    addPart(picture);
    setContentSize(picture->getImageSize());
    return true;
}

void LoadingBar::setPercent(float value) {
    // NaN fails the comparison and so counts as 0.
    percent = value > 0 ? std::min(value, 100.f) : 0;
    onSizeChanged();
}

void LoadingBar::setPadding(float value) {
    padding = value;
    onSizeChanged();
}

void LoadingBar::onSizeChanged() {
    const Size room = getContentSize() - Size(padding, padding) * 2;
    // At 0 the least width set below would still leave a stub, 16 points wide in a 200 by 20 bar
    // with a padding of 2.
    picture->setVisible(percent > 0);
    picture->setPosition(padding, padding);
    // Any narrower than it is high, its round ends would be squashed.
    picture->setContentSize({std::max(room.width * percent / 100, std::min(room.height, room.width)), room.height});
}

}  // namespace engine::ui
