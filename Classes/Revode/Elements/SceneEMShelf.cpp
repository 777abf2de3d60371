/*
 * Sets up the cake shelf and its guide hand, and turns a tap into the way to the cake chooser. The
 * hand rests in "default" until showGuideAnimation() starts it.
 */
#include "Classes/Revode/Elements/SceneEMShelf.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Classes/Ways.h"
#include "Engine/layout/ActionTimeline.h"

using namespace engine;

namespace {

constexpr float kGuideScale = 1.2f;
constexpr int kGuideZ = 100;
constexpr float kSecondsDisabled = 0.2f;
constexpr float kSecondsToWhite = 0.5f;

}  // namespace

bool SceneEMShelf::init() {
    if (!StudioLayer::initWithCSBFile("csb/5_Scene_desk.csb")) return false;
    // Without the panel the shelf is still shown, but it has neither a tap listener nor a guide.
    auto* panel = view<ui::Widget>("btn_click");
    if (!panel) return true;

    panel->addClickEventListener([this](Ref* sender) { onEMClicked(sender); });
    if (Node* guide = CSUtil::createNode("csb/guide.csb")) {
        guide->setScale(kGuideScale);
        guide->setPosition(panel->getContentSize().middle());
        // As a child of the panel, the hand moves along with it, and the high order keeps it above
        // the panel's other content.
        panel->addChild(guide, kGuideZ);
        guideTimeline = CSUtil::createActionTimeLine(guide);
    }
    if (guideTimeline) guideTimeline->play("default");
    return true;
}

void SceneEMShelf::showGuideAnimation() {
    if (guideTimeline) guideTimeline->play("click", true);
    if (Node* light = view("hint_bg")) light->setVisible(true);
    // The base version loops the hint without making the shelf busy.
    StudioLayer::play("hint_standby", true);
}

void SceneEMShelf::onEMClicked(Ref* sender) {
    auto* panel = dynamic_cast<ui::Widget*>(sender);
    if (locking || !panel) return;

    // For 0.2 seconds the panel takes no further tap, so a quick double tap opens the chooser only
    // once.
    panel->setEnabled(false);
    scheduleOnce([panel] { panel->setEnabled(true); }, kSecondsDisabled, "SC_BTN_CLICK");
    if (DailyTaskController::getInstance()->isTutorialDay()) playSound("sounds/guide/guide3.mp3");
    ways::toDecoration(0, true, ways::whiteVeil(kSecondsToWhite));
    StudioLayer::play("click");
}
