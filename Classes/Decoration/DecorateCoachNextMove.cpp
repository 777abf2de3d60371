// While no finger is at work, a hand shows the move that leads on.
#include <fmt/core.h>

#include <algorithm>

#include "Classes/CakeMaking/Props/DragSprite.h"
#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateCoach.h"
#include "Classes/Decoration/DecorateItemView.h"
#include "Classes/Decoration/GestureHand.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/CurrencyManager.h"
#include "Classes/Rewards/ForceGuidanceLayer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/EventDispatcher.h"

using namespace engine;

namespace {

constexpr const char* kWatchKey = "watchForIdling";
// A panel needs this long to come in and settle.
constexpr float kPauseForPanel = 1.8f;
constexpr float kPauseForTool = 0.4f;
constexpr float kPauseAfterTouch = 3;
constexpr float kPauseBetweenGestures = 0.8f;

constexpr int kPaintStrokes = 7;
// From the middle of a brush, where the finger holds it.
constexpr Vec2 kBrushTip{-66, 66};
constexpr float kShakerHeight = 90;
// Half the length of a swipe, which runs from this far on one side of the list's middle to as far
// on the other, 260 in all.
constexpr float kSwipeReach = 130;

Vec2 middleOf(const Node* node) { return node->getWorldBoundingBox().middle(); }

Vec2 pointIn(const Rect& box, float across, float up) {
    return box.origin + Vec2(box.size.width * across, box.size.height * up);
}

// From `start`, the way that takes the tip to and fro down the area.
std::vector<Vec2> scribble(Vec2 start, const Rect& area, Vec2 tip) {
    std::vector<Vec2> path{start};
    // Even turns go to the right edge and odd ones to the left, while the height falls from 0.95
    // of the area at turn 0 to 0.95 - 0.9 = 0.05 at turn 7. The path is that of the finger, so the
    // offset of the tip is taken off to bring the tip itself onto each point.
    for (int turn = 0; turn <= kPaintStrokes; ++turn)
        path.push_back(pointIn(area, turn % 2 == 0 ? 0.95f : 0.05f, 0.95f - 0.9f * turn / kPaintStrokes) - tip);
    return path;
}

bool isOwned(int item) { return DecorateDataManager::getInstance()->getCurrentDecorateItemCount(item) > 0; }

// The hand never urges the player to spend diamonds, or to watch a video, on what nobody has ordered.
bool isWithinReach(int item, bool isOrdered) {
    const DecorateInfo* info = DecorateDataManager::getInstance()->getDecorateInfo(item);
    const CurrencyManager* purse = CurrencyManager::getInstance();
    // Both prices have to be covered. For an item at 5 diamonds that nobody ordered, 5 <= 0 fails
    // however full the purse is; without a diamond price 0 <= 0 holds, and the gold decides.
    return isOwned(item) ||
           (info->get_gold() <= purse->getGold() && info->get_diamond() <= (isOrdered ? purse->getDiamond() : 0));
}

}  // namespace

void DecorateCoach::startNextMoveHints() {
    // Only the first step makes the hand and starts the watch. Later steps find both in place and
    // just set the pause anew.
    if (!nextMoveHand) {
        nextMoveHand = GestureHand::create();
        addChild(nextMoveHand);
        comeToFront();
        schedule([this](float seconds) { watchForIdling(seconds); }, 0, kWatchKey);
    }
    nextMoveHand->hide();
    secondsToNextMove = table.step().get_showPanel() ? kPauseForPanel : kPauseForTool;
}

void DecorateCoach::stopNextMoveHints() {
    // watchForIdling uses nextMoveHand without testing it, so the watch has to end before the hand
    // goes.
    unschedule(kWatchKey);
    removeChild(std::exchange(nextMoveHand, nullptr));
}

void DecorateCoach::watchForIdling(float seconds) {
    const bool isExplaining = std::ranges::any_of(getParent()->getChildren(),
                                                  [](Node* child) { return dynamic_cast<ForceGuidanceLayer*>(child); });
    // During an explanation the countdown stands still, and afterwards it goes on from the same
    // value.
    if (isExplaining) return;

    if (Director::getInstance()->getEventDispatcher()->isAnyFingerDown()) {
        nextMoveHand->hide();
        // Set again on each call while a finger is down, so the three seconds run from the moment
        // when the last finger lifts.
        secondsToNextMove = kPauseAfterTouch;
    } else if (!nextMoveHand->isVisible() && (secondsToNextMove -= seconds) <= 0) {
        // Set before a move is looked for. If showNextMove finds none, the hand stays hidden and
        // the next try comes after this pause.
        secondsToNextMove = kPauseBetweenGestures;
        // The hand is added again to the parent it already has, to lie above the coach's other
        // hand, which may have been made later.
        addChild(nextMoveHand);
        comeToFront();
        showNextMove();
    }
}

void DecorateCoach::showNextMove() {
    const DecorateStepInfo& step = table.step();
    const Node* next = table.nextButton();
    // The first case that fits wins, so the next button is pointed at only when there is no item
    // left to suggest.
    if (table.tool() && !next) {
        const Rect tool = table.tool()->getWorldBoundingBox();
        const Rect area = getPaintArea(fmt::format("content/decorate/{}/{}/1.png", table.cakeId(), step.get_type()));
        // The finger holds the tool by its middle while the top left corner does the work. For a
        // tool of 100 by 60 that tip lies (-50, 30) from the finger.
        nextMoveHand->showDrag(scribble(tool.middle(), area, pointIn(tool, 0, 1) - tool.middle()),
                               step.get_toolSource());
    } else if (const DecorateItemView* cell = suggestItem()) {
        showHowToUse(cell);
    } else if (next) {
        nextMoveHand->showTap(middleOf(next));
    } else if (table.isPanelShown() && table.affirmButton()->isVisible()) {
        nextMoveHand->showTap(middleOf(table.affirmButton()));
    }
}

// Where that paint would lie. A step that paints nothing works on the whole cake.
Rect DecorateCoach::getPaintArea(const std::string& paintImage) const {
    const DecorateStepInfo& step = table.step();
    const std::vector<std::string> bones = step.get_boneNames();
    const bool paints = step.get_actionType() == StepType::SMEAR && !bones.empty();
    const Texture2D* paint = paints ? TextureCache::getInstance()->addImage(paintImage) : nullptr;
    const CakeView* cake = table.cake();
    if (!paint) return cake->getCakeMaskAreaInWorldSpace();
    // The picture is centred on the bone: paint of 200 by 100 on a bone at (400, 300) gives a
    // rectangle with its origin at (300, 250).
    return {cake->getBoneWorldPosition(bones.front()) - paint->getContentSize().middle(), paint->getContentSize()};
}

// What has been ordered and is still missing. Failing that, any item, until one of the panel's is on the cake.
const DecorateItemView* DecorateCoach::suggestItem() const {
    if (!table.isPanelShown()) return nullptr;
    const TaskResult* order = CakeDataManager::getInstance()->getCurrentUserRequirement();
    const std::vector<int> onCake = table.cake()->getCakeDecorations();
    const DecorateItemView* any = nullptr;
    bool isAnyUsed = false;
    for (const DecorateItemView* cell : table.items()) {
        const int item = cell->getTag();
        const bool isOrdered = order && std::ranges::count(order->decorations, item) > 0;
        if (std::ranges::count(onCake, item) > 0) {
            isAnyUsed = true;
        } else if (isWithinReach(item, isOrdered)) {
            if (isOrdered) return cell;
            // The first candidate stays until an owned one turns up, and that one then stays. With
            // A affordable, B owned and C owned, the choice is B.
            if (!any || (isOwned(item) && !isOwned(any->getTag()))) any = cell;
        }
    }
    // Null sends showNextMove on to the buttons. An ordered item that is missing and within reach
    // has already been returned above, whatever else is on the cake.
    return isAnyUsed ? nullptr : any;
}

void DecorateCoach::showHowToUse(const DecorateItemView* cell) {
    const Rect list = table.itemList()->getWorldBoundingBox();
    const Vec2 start = middleOf(cell);
    if (!list.contains(start)) {
        // A cell below the list needs an upward swipe, from 130 under the middle to 130 over it. A
        // cell that is out of view in another way gets the downward one.
        const Vec2 reach(0, start.y < list.minY() ? kSwipeReach : -kSwipeReach);
        return nextMoveHand->showDrag({list.middle() - reach, list.middle() + reach});
    }
    if (!isOwned(cell->getTag())) return nextMoveHand->showTap(start);

    const std::string item = std::to_string(cell->getTag());
    const std::string icon = DecorateDataManager::getInstance()->getDecorateItemIcon(cell->getTag());
    const CakeView* cake = table.cake();
    if (table.step().get_actionType() == StepType::SMEAR) {
        nextMoveHand->showDrag(scribble(start, getPaintArea(table.itemImage(item)), kBrushTip),
                               table.itemImage("tool/" + item));
    } else if (table.step().get_type() == DecorateScene::kCandyType) {
        const Rect area = cake->getCandyAreaInWorldSpace();
        const Vec2 right = pointIn(area, 0.75f, 1) + Vec2(0, kShakerHeight);
        const Vec2 left = pointIn(area, 0.25f, 1) + Vec2(0, kShakerHeight);
        // From the cell the hand goes over the right part of the candy area, then left, right and
        // left again, 90 above its top, which acts out the shaking.
        nextMoveHand->showDrag({start, right, left, right, left}, icon);
    } else {
        nextMoveHand->showDrag({start, pointIn(cake->getCakeMaskAreaInWorldSpace(), 0.5f, 0.7f)}, icon);
    }
}
