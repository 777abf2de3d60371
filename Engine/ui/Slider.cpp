/*
 * Maps a whole number from 0 to a maximum onto a bar and a knob, and maps a finger's place back to
 * that number. Touches, resizes and a new maximum all go through setPercent, which moves both
 * pictures; the listener is told from onTouch alone.
 */
#include "Engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/ui/LoadingBar.h"
#include "Engine/ui/Picture.h"

namespace engine::ui {

Slider* Slider::create(const std::string& track, const std::string& bar, const std::string& knob) {
    return make<Slider>(track, bar, knob);
}

bool Slider::init(const std::string& track, const std::string& bar, const std::string& knob) {
    trackPicture = Picture::create(track);
    filling = LoadingBar::create(bar);
    // Widgets are anchored in the middle by default, which would put the bar half outside the
    // track.
    filling->setAnchorPoint({});
    knobPicture = Picture::create(knob);
    knobPicture->setAnchorPoint(kAnchorMiddle);
    addPart(trackPicture);
    addPart(filling);
    addPart(knobPicture);
    // This triggers onSizeChanged, which uses all three parts, so they have to exist by now.
    setContentSize(trackPicture->getImageSize());
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int value) {
    percent = std::clamp(value, 0, maxPercent);
    // The maximum is at least 1, so this cannot divide by zero. A value of 30 out of 120 fills the
    // bar to 25 percent and puts the knob at 50 on a track 200 wide.
    const float share = static_cast<float>(percent) / maxPercent;
    filling->setPercent(share * 100);
    knobPicture->setPosition(getContentSize().width * share, getContentSize().height / 2);
}

void Slider::setMaxPercent(int value) {
    maxPercent = std::max(value, 1);
    setPercent(percent);
}

void Slider::setPadding(float value) { filling->setPadding(value); }

// A thin track is hard to hit, so all that the knob can cover counts.
bool Slider::hitTest(Vec2 world) const {
    const Size knob = knobPicture->getContentSize();
    const Size reach(getContentSize().width + knob.width, std::max(getContentSize().height, knob.height));
    // The area is centred on the track: with a track of 200 by 10 and a knob of 40 by 40 it runs
    // from -20 to 220 across and from -15 to 25 upwards.
    return Rect((getContentSize() - reach).middle(), reach).contains(convertToNodeSpace(world));
}

void Slider::onSizeChanged() {
    trackPicture->setContentSize(getContentSize());
    filling->setContentSize(getContentSize());
    setPercent(percent);
}

void Slider::onTouch(TouchEventType type, Touch* touch) {
    // A lift keeps the last value, and a track without width has no share to work out.
    if (type == TouchEventType::Ended || type == TouchEventType::Cancelled || getContentSize().width <= 0) return;
    const float share = std::clamp(convertToNodeSpace(touch->getLocation()).x / getContentSize().width, 0.f, 1.f);
    const int before = percent;
    setPercent(static_cast<int>(std::lround(share * maxPercent)));
    // Moves that round to the same number stay silent.
    if (percent != before) fire(callback, this, EventType::PercentChanged);
}

}  // namespace engine::ui
