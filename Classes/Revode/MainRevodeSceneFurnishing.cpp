// The shop's furnishing mode: the usual buttons give way to a tab for each kind of element and a tray of its variants.
#include <utility>

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/PopupHintMessage.h"
#include "Classes/NPC/controller/NPCController.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Classes/Revode/Elements/SceneEMShelf.h"
#include "Classes/Revode/Furnishing/EMSelectLayer.h"
#include "Classes/Revode/Furnishing/RevodeManager.h"
#include "Classes/Revode/MainRevodeScene.h"
#include "Engine/layout/ActionTimeline.h"

using namespace engine;

namespace {

constexpr int kFurnishingZ = 300;
constexpr int kHintText = 10900002;

// Each is tagged with its kind.
std::vector<ui::CheckBox*> kindTabs(Node* layout) {
    std::vector<ui::CheckBox*> tabs;
    // Relies on DESC being the lowest kind and WALL the highest. A kind without a checkbox in the
    // layout is skipped.
    for (int kind = static_cast<int>(EMRevodeID::DESC); kind <= static_cast<int>(EMRevodeID::WALL); ++kind)
        if (auto* tab = dynamic_cast<ui::CheckBox*>(layout->findByTag(kind))) tabs.push_back(tab);
    return tabs;
}

}  // namespace

bool MainRevodeScene::buidFurnishUI() {
    // The layout is built on first use and kept for later openings. A failed build leaves
    // m_furnishNode null, so the next attempt starts again.
    if (!m_furnishNode) {
        m_furnishNode = CSUtil::createScreenNode("csb/ui_decorate.csb");
        if (!m_furnishNode) return false;
        addChild(m_furnishNode, kFurnishingZ);
        m_furnishTimeline = CSUtil::createActionTimeLine(m_furnishNode);
        m_furnishTimeline->play("default");

        routeClicks(m_furnishNode, "btn_close");
        for (ui::CheckBox* tab : kindTabs(m_furnishNode))
            tab->addEventListener([this](Ref* sender, CheckBoxEventType type) { onFurnishBtnClicked(sender, type); });

        Node* holder = m_furnishNode->findByName("icon");
        m_emSelectLayer = EMSelectLayer::create(holder->getContentSize());
        holder->addChild(m_emSelectLayer);
    }
    // Runs on each opening, so that no tab stays selected from the last time.
    unselectKinds();
    return true;
}

void MainRevodeScene::showFurnishUI() {
    // The flag is set only after the layout is ready, so a failed build leaves the shop open for
    // business.
    if (m_isFurnishing || !buidFurnishUI()) return;

    m_isFurnishing = true;
    // The animations are chained: the shop's buttons leave, then the furnishing layout comes in,
    // then the hint may appear. Business stops right away, without waiting for them.
    playThen("out", [this] {
        m_emSelectLayer->setVisible(true);
        m_furnishTimeline->playThen("in", [this] { showHintMsgPopup(); });
    });
    setOpenForBusiness(false);
    BVAnalysis::getInstance()->sendEvent("house_deco_click", "");
}

void MainRevodeScene::hideFurnishUI() {
    // Clears the flag and tests its old value in one step, so closing twice reopens the shop only
    // once.
    if (!std::exchange(m_isFurnishing, false)) return;

    m_emSelectLayer->setVisible(false);
    m_furnishTimeline->playThen("out", [this] { play("in"); });
    setOpenForBusiness(true);
}

// Keeps the shopkeeper, the customers, the day's clock and the shelf in step. Both directions go
// through here, so anything hidden in one branch needs its counterpart in the other.
void MainRevodeScene::setOpenForBusiness(bool open) {
    if (open) {
        showWaitress();
        NPCController::getInstance()->showNPC();
        DailyTaskController::getInstance()->resume();
    } else {
        hideWaitress();
        NPCController::getInstance()->hideNPC();
        DailyTaskController::getInstance()->pause();
    }
    m_shelf->setLocking(!open);
    // Either node may be null, as the wheel is until the entering transition has finished.
    for (Node* button : {m_fortuneWheelUI, m_ticketUI})
        if (button) button->setVisible(open);
}

void MainRevodeScene::showHintMsgPopup() {
    if (std::exchange(m_bSession, false)) PopupHintMessage::show(localized(kHintText));
}

// With no exception given, no tab equals null and all are cleared.
void MainRevodeScene::unselectKinds(const Ref* except) {
    for (ui::CheckBox* tab : kindTabs(m_furnishNode))
        if (tab != except) tab->setSelected(false);
}

void MainRevodeScene::onFurnishBtnClicked(Ref* sender, CheckBoxEventType type) {
    const auto* tab = dynamic_cast<ui::CheckBox*>(sender);
    if (!m_isFurnishing || !tab) return;

    // Makes the checkboxes behave like one group, in which at most the clicked tab stays selected.
    unselectKinds(tab);
    playButtonSound();
    const int kind = tab->getTag();
    if (type == CheckBoxEventType::Selected) {
        // The timeline's animations are named after the kind's number: kind 3 opens with "3" and
        // closes with "out_3".
        m_furnishTimeline->play(std::to_string(kind));
        RevodeManager::getInstance()->getEMCfgsByType(m_emConfigs, static_cast<EMRevodeID>(kind));
        m_emSelectLayer->refreshData(m_emConfigs);
    } else {
        // Reached by clicking the selected tab again, which folds the tray without choosing
        // another kind.
        m_furnishTimeline->play("out_" + std::to_string(kind));
        m_emConfigs.clear();
    }
}
