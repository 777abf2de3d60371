/*
 * Runs a customer's visit to the shop floor. The figure starts at the door, walks to its place and
 * stands by, showing an order bubble if the order is not yet active; the bubble's button opens the
 * confirmation popup. Later the update() without arguments opens the appraisal, and closing that
 * pays, shows the reaction and sends the customer out. The update() with a float is a different
 * thing: it runs each frame and fits scale and drawing order to the position. The customer's
 * record is dropped at payment, so a null record means that the visit is settled.
 */
#include "Classes/NPC/NPCBase.h"

#include <fmt/core.h>

#include <cmath>

#include "Classes/GameData/CakeDataInfo.h"
#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/NPC/ShopFloor.h"
#include "Classes/Revode/AppraiseController.h"
#include "Classes/Revode/Orders/PopupAppraise.h"
#include "Classes/Revode/Orders/PopupConfirmTask.h"
#include "Engine/action/Actions.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/ui/TextAtlas.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr Vec2 kDoor{-470, -33};
constexpr int kFirstAdultKind = 2;
constexpr Size kChildSize{90, 200};
constexpr Size kAdultSize{90, 265};
// A measured figure no taller than this is ignored, and the customer keeps the height it had.
constexpr float kLeastFigureHeight = 50;

constexpr float kFirstScale = 0.7f;
// The figure's scale at half the screen's height, and what it gains from there to the bottom.
constexpr float kMiddleScale = 0.56f;
constexpr float kDepthGain = 0.2f;

constexpr int kTrack = 0;
constexpr float kWalkingSpeed = 200;
constexpr float kMixSeconds = 0.2f;
constexpr float kButtonRestSeconds = 0.5f;
constexpr float kUnfoldedSeconds = 5;
constexpr float kFarewellSeconds = 1.5f;

constexpr int kUnhappy = 1;

// A distance of 400 points takes 2 seconds.
float secondsToWalk(Vec2 from, Vec2 to) { return from.distance(to) / kWalkingSpeed; }

}  // namespace

// The record is read at once and must not be null. A skeleton that fails to load is tolerated,
// here and in the later steps.
bool NPCBase::init(NPCData* record) {
    if (!Layer::init()) return false;
    npcData = record;
    doorPosition = SCREEN_SIZE.middle() + kDoor;
    setContentSize(record->getId() < kFirstAdultKind ? kChildSize : kAdultSize);
    setPosition(doorPosition);

    skeleton = SkeletonAnimation::create(record->getSkeletonFile(), record->getAtlasFile());
    if (skeleton) {
        skeleton->setPosition(getContentSize().width / 2, 0);
        skeleton->setScale(kFirstScale);
        addChild(skeleton);
    }
    scheduleUpdate();
    return true;
}

void NPCBase::update(float) {
    const float middle = SCREEN_SIZE.height / 2;
    // Gives 0.56 at half the screen's height, 0.66 at a quarter and 0.76 at the bottom. The
    // z-order follows the same number, so customers lower on the screen are drawn in front.
    const float depthScale = (middle - getPositionY()) / middle * kDepthGain + kMiddleScale;
    if (skeleton) skeleton->setScale(depthScale);
    setLocalZOrder(static_cast<int>(depthScale * 100));
}

// Sets the sign and keeps the size, so repeating a call does not flip the figure back.
void NPCBase::setFlipX(bool flip) { setScaleX(std::copysign(getScaleX(), flip ? -1.f : 1.f)); }

void NPCBase::walk() {
    if (skeleton) skeleton->addAnimation(kTrack, "walk", true);
}

void NPCBase::walkTo(Vec2 target) {
    walk();
    if (skeleton) skeleton->setMix("walk", "idle", kMixSeconds);
    // The time is measured from the door, not from the current position, so the speed is right
    // only for a customer who is still at the door.
    runAction(act::then(act::moveTo(secondsToWalk(doorPosition, target), target), [this] {
        if (skeleton) {
            skeleton->setToSetupPose();
            // The walk loops, so it is cleared before standby() adds the idle animation, which
            // would otherwise queue behind it.
            skeleton->clearTrack(kTrack);
        }
        standby();
    }));
}

// Measures from wherever the customer stands. The last action removes the node from its parent, so
// nothing should count on it afterwards.
void NPCBase::walkOut() {
    walk();
    runAction(
        act::sequence({act::moveTo(secondsToWalk(getPosition(), doorPosition), doorPosition), act::removeSelf()}));
}

void NPCBase::standby() {
    // The bubble is placed by the figure's height, so that must be the height at this spot.
    update(0);
    if (skeleton) skeleton->addAnimation(kTrack, "idle", true);
    // An order that is already active needs no bubble, and after payment there is no record to
    // show.
    if (!npcData || npcData->getTask()->isActivated()) return;

    initUI();
    if (bubbleTimeline) bubbleTimeline->playThen("in", [this] { bubbleTimeline->play("standby", true); });
}

void NPCBase::fitHeightToFigure() {
    const float height = skeleton ? skeleton->getBoundingBox().size.height : 0;
    if (height > kLeastFigureHeight) setContentSize({getContentSize().width, height});
}

void NPCBase::initUI() {
    // The second test keeps a repeated standby() from adding another bubble.
    if (!npcData || bubble) return;
    // Comes before the crown and the bubble, since both are placed by the content height.
    fitHeightToFigure();
    if (npcData->getTask()->getExtras().size() >= AppraiseController::kVipExtras) showVIP();

    bubble = CSUtil::createNode("csb/lobby_1.csb");
    if (!bubble) return;
    bubble->setPosition(getContentSize().width - 13, getContentSize().height * 0.8f);
    addChild(bubble);
    bubbleTimeline = CSUtil::createActionTimeLine(bubble);
    if (bubbleTimeline) bubbleTimeline->play("default");

    if (auto* cake = bubble->find<Sprite>("cake"))
        cake->setTexture(CakeDataInfo::lobbyIcon(npcData->getTask()->getCakeId()));
    if (auto* button = bubble->find<ui::Widget>("Button"))
        button->addClickEventListener([this](Ref* sender) { onButtonClicked(sender); });
}

void NPCBase::showVIP() {
    Sprite* crown = Sprite::create("ui_public/lobby/vip.png");
    if (!crown) return;
    crown->setPosition(getContentSize().width / 2, getContentSize().height + 7);
    addChild(crown);
}

void NPCBase::onButtonClicked(Ref* sender) {
    auto* button = static_cast<ui::Widget*>(sender);
    // Locked for half a second, so that a quick second tap does not open the popup again.
    button->setEnabled(false);
    PopupConfirmTask::show(npcData);
    scheduleOnce([button] { button->setEnabled(true); }, kButtonRestSeconds, "SC_LOCK_BUTTON");
}

void NPCBase::onFoldButtonClicked(Ref*) {
    if (!bubbleTimeline) return;
    if (isFolded) {
        bubbleTimeline->play("unfold");
        scheduleOnce([this] { bubbleTimeline->play("fold"); }, kUnfoldedSeconds, "schedule_ani_key");
    } else {
        bubbleTimeline->play("fold");
        unschedule("schedule_ani_key");
    }
    isFolded = !isFolded;
}

void NPCBase::update() {
    const auto onEvent = guarded(this, [this](PopupEvent event) { onPopupAppraiseClosed(event); });
    const AppraiseResult* verdict = AppraiseController::getInstance()->getTaskResult();
    if (PopupAppraise* popup = PopupAppraise::show(npcData, verdict ? verdict->needs : std::vector<int>())) {
        popup->setOnPopupEventFuction(onEvent);
    } else {
        // The day cannot end without this payment.
        runAction(act::call([onEvent] { onEvent(PopupEvent::CLOSED); }));
    }
}

void NPCBase::onPopupAppraiseClosed(PopupEvent event) {
    if (event != PopupEvent::CLOSED || !npcData) return;
    // Taking the record out of the member makes a second CLOSED event do nothing, so the order is
    // paid once. The local reference keeps the record usable to the end of this method.
    const RefPtr<NPCData> customer = std::exchange(npcData, nullptr);
    TaskData* order = customer->getTask();
    order->setTaskActivate(false);
    order->setTaskFinished(false);

    if (auto* shop = dynamic_cast<ShopFloor*>(getParent()))
        shop->showCoinAnimation(AppraiseController::getInstance()->getFinalPrice(order->getCakeId()));
    // The delay leaves the reaction time to show before the customer turns to go.
    scheduleOnce([this] { walkOut(); }, kFarewellSeconds, "NPC_OUT");
    showSatisfaction();
    fire(npcOutFunc, customer->getId());
}

// Plays once in place of the current animation. The walk that walkOut() adds later is queued
// behind it, and the mix set here blends the two.
void NPCBase::react(const std::string& animation) {
    if (!skeleton) return;
    skeleton->setSlotsToSetupPose();
    skeleton->clearTrack(kTrack);
    skeleton->addAnimation(kTrack, animation, false);
    skeleton->setMix(animation, "walk", kMixSeconds);
}

void NPCBase::showSatisfaction() {
    const int grade = AppraiseController::getInstance()->getSatisfacion();
    const int hearts = AppraiseController::getInstance()->getAchivedNeeds();
    fitHeightToFigure();
    // Measured before react() changes the pose, so the face sits above the standing figure.
    const Size figure = skeleton ? skeleton->getBoundingBox().size : getContentSize();
    react(grade == kUnhappy ? "sad" : "happy_1");
    // Added before the face is loaded, so a missing layout does not cost the player the hearts.
    LevelManager::getInstance()->addHearts(hearts);

    Node* face = CSUtil::createNode("csb/face.csb");
    if (!face) return;
    face->setPosition(figure.width / 2, figure.height);
    addChild(face);
    face->find<Sprite>("bar_dot2_1")->setTexture(fmt::format("ui_public/makecake/motion/mould/bar_dot{}.png", grade));
    face->find<ui::TextAtlas>("text_heartnum")->setString(fmt::format("/{}", hearts));
    // The customer is mirrored at the counter, and the number must not be.
    Node* heartPanel = face->findByName("Panel_1");
    heartPanel->setScaleX(-heartPanel->getScaleX());
    heartPanel->getParent()->setVisible(hearts > 0);
    CSUtil::createActionTimeLine(face)->playThen("in", [face] { face->removeFromParent(); });
}
