/*
 * Sets up the sign for the shop's opening or closing, puts the day's number on it, plays it once
 * and removes it.
 */
#include "Classes/Revode/DailyNoticeLayer.h"

#include "Classes/Revode/DailyTaskController.h"
#include "Engine/ui/Text.h"

using namespace engine;

DailyNoticeLayer* DailyNoticeLayer::show(DNType type, std::function<void()> onFinished) {
    return showOnTop(make<DailyNoticeLayer>(type, std::move(onFinished)));
}

bool DailyNoticeLayer::init(DNType type, std::function<void()> onFinished) {
    // The lookups below need the layout's nodes, so a missing layout fails first.
    if (!initWithCSBFile("csb/open.csb") || !rootNode) return false;

    // At the day's start the layout's own text stays.
    if (type == DNType::DAY_END) view<ui::Text>("txt")->setString("营业结束");
    view("opening")->setVisible(type == DNType::DAY_START);
    view("closing")->setVisible(type == DNType::DAY_END);
    const int day = DailyTaskController::getInstance()->getDayCount();
    view<ui::Text>("txt_day")->setString("第 " + std::to_string(day) + " 天");
    view<ui::Text>("txt_date")->setString(std::to_string(day));
    playThenRemove("in", std::move(onFinished));
    return true;
}
