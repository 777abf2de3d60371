#pragma once

#include "Engine/ui/Widget.h"

namespace engine::ui {

class LoadingBar;
class Picture;

// A knob on a track. It jumps to a finger that lands on either, and follows it.
class Slider : public Widget {
public:
    enum class EventType { PercentChanged };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create(const std::string& track = {}, const std::string& bar = {}, const std::string& knob = {});
    bool init(const std::string& track, const std::string& bar, const std::string& knob);

    int getPercent() const { return percent; }
    // Kept within 0 and the maximum. Tells no listener.
    void setPercent(int value);
    void setMaxPercent(int value);
    // The gap between the bar and the track's edges.
    void setPadding(float value);
    void addEventListener(Callback value) { callback = std::move(value); }

protected:
    bool hitTest(Vec2 world) const override;
    void onSizeChanged() override;
    void onTouch(TouchEventType type, Touch* touch) override;

private:
    using Widget::init;

    Picture* trackPicture = nullptr;
    LoadingBar* filling = nullptr;
    Picture* knobPicture = nullptr;
    Callback callback;
    int percent = 0;
    int maxPercent = 100;
};

}  // namespace engine::ui
