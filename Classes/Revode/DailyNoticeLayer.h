#pragma once

#include <functional>

#include "Classes/KivraFramework/StudioLayer.h"

enum class DNType { DAY_START, DAY_END };

// The sign that names the day as the shop opens or closes. It plays once and takes no touches.
class DailyNoticeLayer : public StudioLayer {
public:
    // `onFinished` runs just before the notice goes.
    static DailyNoticeLayer* show(DNType type, std::function<void()> onFinished = {});
    virtual bool init(DNType type, std::function<void()> onFinished);

private:
    using StudioLayer::init;
};
