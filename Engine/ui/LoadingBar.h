#pragma once

#include "Engine/ui/Widget.h"

namespace engine::ui {

class Picture;

// A bar that fills its size from the left.
class LoadingBar : public Widget {
public:
    static LoadingBar* create(const std::string& image = {});
    bool init(const std::string& image);

    float getPercent() const { return percent; }
    // Kept within 0 to 100.
    void setPercent(float value);
    // The gap between the bar and the widget's edges.
    void setPadding(float value);

protected:
    void onSizeChanged() override;

private:
    using Widget::init;

    Picture* picture = nullptr;
    float percent = 100;
    float padding = 0;
};

}  // namespace engine::ui
