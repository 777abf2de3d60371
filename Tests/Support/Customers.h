#pragma once

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/ZarnicLoadingLayer.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Tests/Support/Shop.h"

// Takes a waiting customer's order by touch, which leaves the shop.
inline const TaskResult& acceptOrder(drive::Driver& game) {
    game.tapWhenStill("NPCBase/Button");
    game.tapWhenStill("btn_right");
    game.wait("DecorateScene");
    return *CakeDataManager::getInstance()->getCurrentUserRequirement();
}

// Hands a cake over as the decorating table does, and returns as the appraisal opens behind the curtain.
inline void serve(drive::Driver& game, const TaskResult& cake) {
    DailyTaskController::getInstance()->checkTaskResult(std::make_unique<TaskResult>(cake));
    ZarnicLoadingLayer::show(MainRevodeScene::scene(), 1);
    game.wait("PopupAppraise");
    drive::find<MainRevodeScene>()->unschedule("NOTICE_DA");
}
