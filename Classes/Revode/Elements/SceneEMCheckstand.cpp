/*
 * Keeps the counter's day number current and carries the shopkeeper over when the variant changes.
 * It listens to the day controller only while on stage.
 */
#include "Classes/Revode/Elements/SceneEMCheckstand.h"

#include "Classes/Revode/DailyTaskController.h"
#include "Engine/ui/Text.h"

using namespace engine;

bool SceneEMCheckstand::init() {
    if (!initWithCSBFile(chosenLayout(EMRevodeID::CHECKSTAND))) return false;
    showDay(rootNode);
    return true;
}

void SceneEMCheckstand::onEnter() {
    StudioLayer::onEnter();
    DailyTaskController::getInstance()->attach(this);
}

void SceneEMCheckstand::onExit() {
    DailyTaskController::getInstance()->detach(this);
    StudioLayer::onExit();
}

bool SceneEMCheckstand::change(const std::string& file) {
    Node* incoming = bringIn(file);
    if (!incoming) return false;

    // bringIn() has made the element busy, so its own play() would do nothing here.
    StudioLayer::play("out");
    // She has to move before the old layout is removed, or she would go with it.
    if (Node* place = incoming->findByName(kShopkeeperPlace)) place->addChild(view(kShopkeeperName));
    // The new layout is not rootNode yet, so it is passed in.
    showDay(incoming);
    return true;
}

const char* SceneEMCheckstand::tapSound(const std::string& widgetName) const {
    return widgetName == "1" ? "sounds/ui/rock.mp3" : kTapSound;
}

void SceneEMCheckstand::showDay(Node* root) const {
    if (auto* day = root->find<ui::Text>("txt_day"))
        day->setString(std::to_string(DailyTaskController::getInstance()->getDayCount()));
}
