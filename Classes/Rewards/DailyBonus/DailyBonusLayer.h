#pragma once

#include "Classes/KivraFramework/PopupBase.h"

enum class BONUS_SHOW_TYPE { DAY_START, BUTTON };

// The calendar of the week's bonuses, where today's is claimed. Only its buttons close it.
class DailyBonusLayer : public PopupBase {
public:
    // At the start of a day it opens only if a bonus is due.
    static void show(BONUS_SHOW_TYPE type);
    bool init() override;

private:
    void showDay(int index);
    void showOldMan();
    void onButtonClicked(engine::Ref* sender);
    void claim();
};
