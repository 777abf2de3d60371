#pragma once

#include <cstdint>
#include <string>

#include "Classes/KivraFramework/SingleTon.h"

// Knows when the wheel may next be turned for nothing (once a day) and for a video (every five minutes).
class FortuneWheelController : public SingleTon<FortuneWheelController> {
public:
    // In seconds since 1970; 0 before the first such turn.
    std::int64_t getLastFreeTime() const { return lastFreeTime; }
    std::int64_t getLastAdsFreeTime() const { return lastAdsFreeTime; }

    bool isChargeFreeCD_Ready() const;
    bool isAdsFreeCD_Ready() const;

    // Times as hh:mm:ss. All three write the same text, so a caller that keeps one copies it.
    const std::string& getFreeTimeCD();
    const std::string& getAdsFreeTimeCD();
    const std::string& getTimmerString(long long seconds);

    // Each records that such a turn is taken now.
    void updateTimeRecord_ChargeFree();
    void updateTimeRecord_AdsFree();

private:
    friend class SingleTon<FortuneWheelController>;
    FortuneWheelController();

    std::string timerText;
    std::int64_t lastFreeTime;
    std::int64_t lastAdsFreeTime;
};
