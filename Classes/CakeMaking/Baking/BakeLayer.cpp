/*
 * Runs the baking step from the choice of an oven to the verdict on the cake. A tap picks one oven
 * from the row, and loadMould and onItemTouchEnd then call each other until each piece has its
 * place. Only then does the switch accept touches, and it starts and stops update, which adds up
 * bakeTime. That time, held against the finish, failed and all times of the chosen oven, decides
 * what is shown and which result follows. The steps must keep this order, since the later ones use
 * chosenOven and ovenInfo without checking them.
 */
#include "Classes/CakeMaking/Baking/BakeLayer.h"

#include <algorithm>

#include "Classes/CakeMaking/Baking/BakeResultLayer.h"
#include "Classes/CakeMaking/Baking/MouldView.h"
#include "Classes/CakeMaking/Baking/OvenView.h"
#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/OvenDataManager.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Engine/action/Actions.h"
#include "Engine/core/Log.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr float kOvenGap = 20;
constexpr float kTapDistance = 15;
constexpr float kDropDistance = 100;
constexpr float kSlideSeconds = 0.5f;

constexpr const char* kBakingCursor = "mould/bar_dot2.png";
constexpr const char* kDoneCursor = "mould/bar_dot3.png";
constexpr const char* kBurningCursor = "mould/bar_dot1.png";

}  // namespace

bool BakeLayer::init(int cake) {
    if (!initWithLayout("makecake_oven_ui.csd.csb", cake)) return false;
    ovenLayer = Layer::create();
    addChild(ovenLayer);
    cakeInfo = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    loadOvens();
    setClickForBtns(rootNode);
    setClickForCheckBoxs(rootNode);
    CurrencyUI::showInNode(this);

    bar = view<Sprite>("bar");
    cursor = view<Sprite>("cursor");
    cursor->setTexture(kitchen::art(kBakingCursor));
    ovenSwitch = view<ui::CheckBox>("btn_switch");
    // The switch stays dead until showOvenControlPanel, because startBaking needs a chosen oven.
    ovenSwitch->setTouchEnabled(false);
    return true;
}

void BakeLayer::onEnter() {
    StepLayerBase::onEnter();
    play("default");
    setTouchEventEnable(true);
    updateSwitchStatus();
}

void BakeLayer::loadOvens() {
    const std::vector<OvenDataInfo*> infos = OvenDataManager::getInstance()->getAllOvenInfo();
    const float count = static_cast<float>(infos.size());
    // The ovens share what the gaps leave, with a gap at both ends too. With 4 ovens on a screen
    // 1060 wide, each gets (1060 - 5 * 20) / 4 = 240, and the centres stand at 140, 400, 660 and
    // 920.
    const float width = (SCREEN_SIZE.width - (count + 1) * kOvenGap) / count;

    Vec2 place(kOvenGap + width / 2, SCREEN_SIZE.height / 2 - 40);
    Vec2 bestOwned = place;
    for (OvenDataInfo* info : infos) {
        const std::string id = std::to_string(info->get_id());
        OvenView* oven = OvenView::create(info->get_id(), cakeId);
        oven->setScale(width / oven->getContentSize().width);
        oven->setPosition(place);
        ovenLayer->addChild(oven, 0, "oven" + id);
        ovens.push_back(oven);

        Sprite* plate = Sprite::create("ui_public/makecake/selecte/" + id + ".png");
        plate->setAnchorPoint({0.5f, 1});
        // The plate hangs from the oven's lower edge, so this must follow the scaling and placing
        // of the oven.
        plate->setPosition(place.x, oven->convertToWorldSpace({}).y);
        ovenLayer->addChild(plate);
        ovenPlates.push_back(plate);

        // The last unlocked oven in the list wins. If none is unlocked, the hint stays on the
        // first place.
        if (info->isUnlock()) bestOwned = place;
        place.x += width + kOvenGap;
    }
    choiceHint = Animation::add("guide.csb", ovenLayer, bestOwned, 1);
    choiceHint.timeline->play("click", true);
}

void BakeLayer::touchEnded(Touch* touch) {
    // A finger that ends more than 15 away from where it began was dragging, not tapping.
    if (touch->getLocation().distance(touch->getStartLocation()) > kTapDistance) return;
    OvenView* tapped = nullptr;
    for (OvenView* oven : ovens)
        if (oven->containsWorldPoint(touch->getLocation())) tapped = oven;
    // ovenCanUse may spend coins, so it is asked only about the oven that was tapped.
    if (tapped && tapped->ovenCanUse()) chooseOven(tapped);
}

void BakeLayer::chooseOven(OvenView* choice) {
    // No second oven can be tapped while the first is still sliding to the middle.
    setTouchEventEnable(false);
    choiceHint.remove();
    // The exchange empties the member list before the nodes go, so no pointer to a removed plate
    // or oven is left behind in it.
    for (Node* plate : std::exchange(ovenPlates, {})) plate->removeFromParent();
    for (OvenView* other : std::exchange(ovens, {})) {
        if (other == choice) continue;
        const float way = other->getPositionX() < choice->getPositionX() ? -SCREEN_SIZE.width : SCREEN_SIZE.width;
        other->runAction(act::sequence({act::moveBy(kSlideSeconds, {way, 0}), act::removeSelf()}));
    }

    auto* comeForward =
        act::together({act::moveTo(kSlideSeconds, kitchen::fromMiddle({0, 50})), act::scaleTo(kSlideSeconds, 1)});
    // The oven counts as chosen only when it has arrived, because the places for the moulds are
    // converted through its final position and scale.
    choice->runAction(act::then(comeForward, [this, choice] {
        chosenOven = choice;
        ovenInfo = OvenDataManager::getInstance()->getOvenInfo(choice->getOvenId());
        chosenOven->openDoor();
        chosenOven->showMouldPositionTips();
        loadMould();
    }));
}

void BakeLayer::loadMould() {
    // Ends the round of loading: with 3 pieces, the call made after the third drop finds
    // mouldCount at 3, shuts the door and brings in the controls.
    if (mouldCount >= cakeInfo->get_numberOfPieces()) {
        chosenOven->closeDoor();
        return showOvenControlPanel();
    }

    MouldView* mould = MouldView::create(cakeInfo->get_mouldType(), cakeId);
    const Size size = mould->getContentSize();
    mould->setPosition(-size.width, size.height / 2);
    mould->setDelegate(this);
    mould->setCakeMouldIndex(mouldCount + 1);
    // The mould can't be grabbed until it has slid in and knows the position it should return to.
    mould->setTouchEnable(false);
    addChild(mould, kTopZOrder);

    const Vec2 home(SCREEN_SIZE.width / 2, size.height / 2);
    mould->runAction(act::then(act::moveTo(kSlideSeconds, home), [this, mould, home] {
        mould->setOriginalPosition(home);
        mould->setTouchEnable(true);
        if (const auto places = freePlaces(); !places.empty())
            showDragHint(home, chosenOven->convertToWorldSpace(places.front().position));
    }));
}

// Compares positions exactly. This works because the oven records the very table value it was
// given, not where the mould was dropped. The two table lists run in parallel, so there must be a
// z order for each position.
std::vector<BakeLayer::Place> BakeLayer::freePlaces() const {
    const std::vector<Vec2> positions = cakeInfo->get_positionsInOven();
    const std::vector<int> zOrders = cakeInfo->get_zorders();
    const std::vector<Vec2> used = chosenOven->getUsedMouldPosition();
    std::vector<Place> places;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (std::ranges::find(used, positions[i]) == used.end()) places.push_back({positions[i], zOrders[i]});
    return places;
}

void BakeLayer::onItemTouchEnd(DragSprite* item, Vec2) {
    // The mould is still a child of this layer, while the table's positions are in the oven's
    // space.
    const Vec2 dropped = chosenOven->convertToNodeSpace(item->getPosition());
    const std::vector<Place> places = freePlaces();
    // Takes the first free place within 100 of the drop, in table order, which need not be the
    // nearest one.
    const auto target = std::ranges::find_if(
        places, [&](const Place& place) { return place.position.distance(dropped) < kDropDistance; });
    auto* mould = dynamic_cast<MouldView*>(item);
    // A drop that hits no place changes nothing here, and the mould stays draggable. A place at
    // exactly (0, 0) is never accepted.
    if (!mould || target == places.end() || target->position == Vec2()) return;

    removeDragHint();
    mould->setTouchEnable(false);
    mould->stopAllActions();
    // The mould now belongs to the oven and must not go back to its original position.
    mould->setShouldResetStatus(false);
    chosenOven->addMould(mould, target->position, target->zOrder);
    ++mouldCount;
    loadMould();
}

void BakeLayer::showOvenControlPanel() {
    play("in");
    bakeTime = 0;
    bar->setTexture(kitchen::art("mould/bar_" + std::to_string(ovenInfo->get_id()) + ".png"));
    ovenSwitch->setTouchEnabled(true);
}

void BakeLayer::updateSwitchStatus() {
    if (!switchOn) view("switch_highlight")->setOpacity(0);
}

void BakeLayer::onCheckBoxClick(Ref* sender, CheckBoxEventType) {
    if (sender != ovenSwitch) return;
    switchOn = !switchOn;
    switchOn ? startBaking() : stopBaking();
    updateSwitchStatus();
}

void BakeLayer::startBaking() {
    runningSound.play(kitchen::sound("running"));
    scheduleUpdate();
    chosenOven->beginBakeAction();
}

void BakeLayer::stopBaking() {
    // Comes before the closing sound, which it would otherwise cut off.
    BVAudioUtil::getInstance()->stopAllEffect();
    kitchen::play("close");
    unscheduleUpdate();
    chosenOven->pauseBakeAction();
    // With a finish time of 10 and a failed time of 15, stopping at 8 gives no result, and
    // switching on again continues from 8. Stopping at 12 gives DONE, and at 15 or later FAILED.
    if (bakeTime < ovenInfo->get_finishTime()) return logDebug("bad");

    timeline->pause();
    if (bakeTime < ovenInfo->get_failedTime()) return showResult(ResultType::DONE);
    logDebug("dfailed");
    showResult(ResultType::FAILED);
}

void BakeLayer::update(float dt) {
    bakeTime += dt;
    // The cursor's way along the bar is the share of the whole time, held at the end: 5 of 20 on a
    // bar 400 wide is 100.
    cursor->setPositionX(bar->getContentSize().width * std::min(bakeTime / ovenInfo->get_allTime(), 1.f));
    if (bakeTime < ovenInfo->get_finishTime()) return;

    if (bakeTime < ovenInfo->get_failedTime()) {
        // Waits for the running animation to end, and keeps the loop from being restarted on each
        // frame.
        if (!timeline->isPlaying()) play("standby", true);
        cursor->setTexture(kitchen::art(kDoneCursor));
    } else if (bakeTime < ovenInfo->get_allTime()) {
        timeline->pause();
        // Reached on every frame of this phase; the moulds react only to the first call.
        chosenOven->doBakeFailedAction();
        cursor->setTexture(kitchen::art(kBurningCursor));
    } else {
        // Without this, the next frame would show a second result.
        unscheduleUpdate();
        showResult(ResultType::FAILED);
    }
}

void BakeLayer::showResult(ResultType result) {
    // Once there is a result the switch is dead, so stopBaking can't produce another.
    ovenSwitch->setTouchEnabled(false);
    for (const char* hint : {"start_hint", "stop_hint"}) view(hint)->setVisible(false);

    std::function<void()> retry;
    // Only a burnt cake gets a retry; for a done one the callback stays empty.
    if (result == ResultType::FAILED) retry = guarded(this, [this] { retryBaking(); });
    BakeResultLayer::show(cakeId, result, std::move(retry));
}

void BakeLayer::retryBaking() {
    // The new step must be added first, since getParent is of no use after the removal. It starts
    // with an empty oven and no time on the clock.
    getParent()->addChild(create(cakeId), getLocalZOrder());
    removeFromParent();
}
