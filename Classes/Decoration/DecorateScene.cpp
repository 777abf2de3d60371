// Setting up, and going from step to step.
#include "Classes/Decoration/DecorateScene.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/CakeMaking/Chooser/EmbryoChooseLayer.h"
#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateCoach.h"
#include "Classes/Decoration/DecorateItemView.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Classes/Rewards/ForceGuidanceLayer.h"
#include "Classes/Rewards/FreeCoinUILayer.h"
#include "Engine/action/Actions.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr int kTextHowToDecorate = 10700011;

// A list that is new to the player opens this far down and then glides to its top, to show that it scrolls.
constexpr float kPeekPercent = 40;
constexpr float kPeekSeconds = 0.5f;
constexpr float kGlideSeconds = 0.3f;

}  // namespace

Scene* DecorateScene::createScene(int cakeId, bool chooseEmbryo) {
    return Scene::createWith(create(cakeId, chooseEmbryo));
}

DecorateScene* DecorateScene::create(int cakeId, bool chooseEmbryo) {
    return make<DecorateScene>(cakeId, chooseEmbryo);
}

bool DecorateScene::init(int cake, bool choose) {
    if (!initWithCSBFile("deco_cake_ui.csb") || !rootNode) return false;
    cakeId = cake;
    chooseEmbryo = choose;
    // Made here, before onEnter, because the forwarding methods at the end and loadNextStep use
    // coach without testing it.
    coach = DecorateCoach::create(Table(*this), *uiLayer);
    addChild(coach, kTopZOrder);
    setBackground("ui_public/makecake/selecte/bg.jpg");
    play("default", true);
    view<ui::Button>("btn_back")->loadTextureNormal("ui_public/public/button/btn_map.png");
    return true;
}

void DecorateScene::onEnter() {
    StudioLayer::onEnter();
    if (chooseEmbryo) {
        // With a choice to make, the setup waits for the player's answer, and the cake and the
        // step buttons come only after that.
        EmbryoChooseLayer::showInNode(this, [this](int chosen) { initDecorationData(chosen); });
    } else {
        initDecorationData(cakeId);
    }
    DecorateDataManager::getInstance()->addDelegate(this);
    BVAudioUtil::getInstance()->playBackGroundMusic("sounds/RevodeMain/Happy_Day.mp3");
    FreeCoinUILayer::showInNode(this, "FactoryScene");
}

void DecorateScene::onExit() {
    DecorateDataManager::getInstance()->removeDelegate(this);
    // An item in hand and the tool are put away while the scene is still whole, before the base
    // class leaves.
    returnItemInHand();
    removeTool();
    StudioLayer::onExit();
}

void DecorateScene::initDecorationData(int cake) {
    cakeId = cake;
    // Clicks are connected before the cake is made, so that the back button works even when
    // CakeView::create gives nothing.
    setClickForBtns(rootNode);
    cakeView = CakeView::create(cakeId);
    // With no cake to show, there is only the way back.
    if (!cakeView) return play("btn_in");
    // The base is taken from the stock only once there is a cake to show, so a failure above costs
    // the player nothing.
    CakeDataManager::getInstance()->changeCakeEmbryoNum(cakeId, -1);
    BVSystemFunction().setMultipleTouchEnabled(true);

    // Half the list's width is taken off the middle to leave room for the list. On a screen of
    // 1280 by 720 with a list 300 wide, the cake comes to rest at x = 640 - 150 = 490 and y = 360.
    const Vec2 place = SCREEN_SIZE.middle() - Vec2(view("ScrollView_1")->getContentSize().width / 2, 0);
    cakeView->setPosition(place.x, SCREEN_SIZE.height + cakeView->getContentSize().height / 2);
    cakeView->setScraperUseCallback([this](float progress) { scraperUseCallback(progress); });
    cakeView->setDelegate(this);
    addToContentLayer(cakeView);
    // The cake drops in for 0.5 seconds, then squashes, stretches and settles in 0.1 + 0.2 + 0.1.
    // The rest of the table is set up only after these 0.9 seconds.
    cakeView->runAction(
        act::sequence({act::moveTo(0.5f, place), act::scaleTo(0.1f, 1.1f, 0.9f), act::scaleTo(0.2f, 0.9f, 1.1f),
                       act::scaleTo(0.1f, 1, 1), act::call([this] { cakeEmbryoInAnimationEnd(); })}));

    ForceGuidanceLayer::showInNode(this, localized(kTextHowToDecorate), "sounds/guide/guide6.mp3");
}

void DecorateScene::cakeEmbryoInAnimationEnd() {
    // The step buttons must exist before loadNextStep runs, since setControlBtnsEnable uses their
    // nodes without testing them.
    loadSceneUiNode();
    currencyUi = CurrencyUI::showInNode(this);
    playThen("btn_in", [this] { loadNextStep(); });
}

void DecorateScene::loadSceneUiNode() {
    previousButton = createStepButton("deco_cake_ui_pre.csb", {100, 80});
    nextButton = createStepButton("deco_cake_ui_next.csb", {Director::getInstance()->getVisibleSize().width - 300, 80});
}

DecorateScene::StepButton DecorateScene::createStepButton(const std::string& layout, Vec2 position) {
    Node* node = CSUtil::createNode(layout);
    const StepButton button{node, CSUtil::createActionTimeLine(node)};
    node->setPosition(position);
    addToUILayer(node);
    button.timeline->play("default", true);
    setClickForBtns(node);
    return button;
}

void DecorateScene::stepBy(int steps) {
    // The index may leave the range here; loadNextStep brings it back.
    stepIndex += steps;
    loadNextStep();
}

void DecorateScene::loadNextStep() {
    if (stepInfos.empty()) loadStepDatas();
    // Without steps the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (stepInfos.empty()) return;
    // Of five steps, an index of 5 becomes 4 and -1 becomes 0, so going past either end loads the
    // end step again.
    stepIndex = std::clamp(stepIndex, 0, static_cast<int>(stepInfos.size()) - 1);

    // A second finger can change the step while the first is at work.
    returnItemInHand();
    removeTool();
    cakeView->changeControlBone({""}, {""});
    paintItemId = 0;

    const DecorateStepInfo& step = currentStep();
    // The card and the hints read the current step from the table, so stepIndex has to be final by
    // now.
    showTaskTip();
    coach->startNextMoveHints();
    // Touches are off while the step changes, and bringInStepButton turns them on again once its
    // button is in. A quick second tap therefore does not jump over a step.
    setControlBtnsEnable(false);
    switchPanel(step.get_showPanel());
    switchStepButton(previousButton, step.get_showPrevious(), [this] { preAnimationCallback(); });
    switchStepButton(nextButton, step.get_showNext(), [this] { nextAnimationCallback(); });
}

void DecorateScene::switchPanel(bool wanted) {
    // Stores the new state and keeps the old one, as both decide what follows. A panel wanted by
    // both steps goes out, is refilled by pannelAnimationCallback and comes in again, so its items
    // do not change in view.
    const bool wasShown = std::exchange(panelShown, wanted);
    if (!wanted) {
        refreshData();
        if (wasShown) playThen("panel_out", {});
    } else if (wasShown) {
        playThen("panel_out", [this] { pannelAnimationCallback(); });
    } else {
        pannelAnimationCallback();
    }
}

void DecorateScene::pannelAnimationCallback() {
    refreshData();
    // The last of four steps has index 3, and 3 + 1 == 4. Only there does the affirm button show.
    const bool isLast = stepIndex + 1 == std::ssize(stepInfos);
    view("btn_affirm")->setVisible(isLast);
    playThen("panel_in", [this, isLast] { isLast ? playAffirmButtonStandbyAnimation() : panelInAnimationEnd(); });

    const std::string type = currentStep().get_type();
    const auto items = DecorateDataManager::getInstance()->getDecoratesDataByType(type);
    if (auto* title = view<ui::Text>("panel_title"); title && !items.empty())
        title->setString(items.front()->get_sort_description());
    // The type is only looked up here. panelInAnimationEnd records it, so the jump and the glide
    // both belong to its first showing.
    if (itemScrollView && !panelTypesShown.contains(type)) itemScrollView->jumpToPercentVertical(kPeekPercent);
}

void DecorateScene::panelInAnimationEnd() {
    // insert tells whether the type was new, so the glide happens once for each type. The list is
    // tested first, and without one the type is not recorded as shown.
    if (!itemScrollView || !panelTypesShown.insert(currentStep().get_type()).second) return;
    scheduleOnce([this] { itemScrollView->scrollToPercentVertical(0, kGlideSeconds, true); }, kPeekSeconds,
                 "delayResetScrollOffset");
}

void DecorateScene::playAffirmButtonStandbyAnimation() {
    // The callback after "panel_in" is either this method or panelInAnimationEnd, so the last step
    // has to start the glide from here.
    panelInAnimationEnd();
    play("affirm_standby", true);
}

void DecorateScene::switchStepButton(StepButton& button, bool wanted, const Callback& bringIn) {
    // Marks the button as gone at once, and bringIn marks it as shown again. A button wanted by
    // both steps goes out first, so that bringInStepButton can change its icon between the two
    // animations.
    if (std::exchange(button.shown, false)) {
        button.timeline->playThen("out", wanted ? bringIn : nullptr);
    } else if (wanted) {
        bringIn();
    } else {
        // It may be on its way out for the step before, which wanted it back.
        button.timeline->clearLastFrameCallFunc();
    }
}

void DecorateScene::bringInStepButton(StepButton& button, int leadsTo) {
    button.shown = true;
    // Beyond either end there is no step to picture: with five steps, a target of -1 or 5 leaves
    // the icon as it was.
    if (leadsTo >= 0 && leadsTo < std::ssize(stepInfos)) {
        const std::string type = stepInfos[leadsTo]->get_type();
        button.node->find<Sprite>("icon")->setTexture(
            fmt::format("ui_public/makecake/decorate/{}/{}.png", cakeId, type));
    }
    button.timeline->playThen("in", [this] { setControlBtnsEnable(true); });
}

// Switches the affirm button and both step buttons together, and may be called only after
// loadSceneUiNode. In each step button two parts take touches, and both have to be switched.
void DecorateScene::setControlBtnsEnable(bool enable) {
    view<ui::Button>("btn_affirm")->setTouchEnabled(enable);
    for (const char* name : {"btn_next", "btn_next_icon"})
        nextButton.node->find<ui::Button>(name)->setTouchEnabled(enable);
    for (const char* name : {"btn_previous", "btn_previous_icon"})
        previousButton.node->find<ui::Button>(name)->setTouchEnabled(enable);
}

// The hints are kept by the coach. This method and those below it only pass the call on, so they
// need init to have succeeded.
void DecorateScene::showTaskTip() { coach->showTaskTip(); }

DecorateInfo* DecorateScene::getCurrentTaskDecorationInfo() const { return coach->getCurrentTaskDecorationInfo(); }

void DecorateScene::taskTipNodeInAnimationComplete() { coach->taskTipNodeInAnimationComplete(); }

void DecorateScene::onDecorationChanged(long) { coach->onDecorationChanged(); }

void DecorateScene::showDecorationTip(const Node* node) { coach->showDecorationTip(node); }

void DecorateScene::removeDecorationTip() { coach->removeDecorationTip(); }
