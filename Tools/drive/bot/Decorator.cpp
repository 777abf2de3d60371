/*
 * Decorates the cake on the table by touch, following the script of steps that belongs to that
 * cake. The constructor recognises the cake by its picture and finds the step that is on screen;
 * from then on stepIndex is moved along with the buttons that are tapped, and awaitStep() waits
 * until the screen has caught up. For each step playSteps() chooses items, and use() takes each
 * one from the panel to the cake. Steps with a tool in place of a panel are carried out in next(),
 * on the way to the following step.
 */
#include "Tools/drive/bot/Decorator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateScene.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/smearnode/SmearBone.h"
#include "Engine/core/Random.h"
#include "Engine/render/TextureCache.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kFinger = 0;
// An unhurried hand.
constexpr float kPointsAFrame = 24;
constexpr int kPaintStrokes = 7;
constexpr int kStickersWhenRich = 3;
constexpr float kTallestBody = 300;
// A new list glides to its top within this time of coming in.
constexpr float kListSettlesSeconds = 1;

// Where stickers stand, in shares of the dotted outline's box. Those that miss the cake are passed over.
constexpr Vec2 kStickerSpots[] = {{0.27f, 0.74f}, {0.73f, 0.74f}, {0.5f, 0.8f},  {0.5f, 0.58f}, {0.33f, 0.5f},
                                  {0.67f, 0.5f},  {0.5f, 0.12f},  {0.22f, 0.2f}, {0.78f, 0.2f}, {0.5f, 0.35f}};

Vec2 pointIn(const Rect& box, Vec2 share) {
    return box.origin + Vec2(box.size.width * share.x, box.size.height * share.y);
}

void sweepTo(Driver& driver, Vec2 point) {
    // The finger must be down already, or getFinger() fails. The number of moves is rounded up, so
    // none is longer than 24: a distance of 100 takes 5 moves of 20. Even a distance of zero makes
    // one move.
    const float distance = driver.getFinger(kFinger).distance(point);
    driver.glide(kFinger, point, std::max(1, static_cast<int>(std::ceil(distance / kPointsAFrame))));
}

CakeView& cake() {
    auto* view = find<CakeView>();
    if (!view) throw Failure("there is no cake on the table");
    return *view;
}

int recogniseCake() {
    // The slash before the name and the extension after the number keep cakes apart whose numbers
    // share digits: "/yinying_1.png" does not match a path that ends in "/yinying_11.png".
    for (const CakeDataInfo* info : CakeDataManager::getInstance()->getAllCakeInfo())
        if (findImage(fmt::format("/yinying_{}.png", info->get_cakeID()), &cake())) return info->get_cakeID();
    throw Failure("the cake on the table is none of those in the table of cakes");
}

std::vector<int> itemsOf(const DecorateStepInfo& step) {
    std::vector<int> ids;
    for (const DecorateInfo* item : DecorateDataManager::getInstance()->getDecoratesDataByType(step.get_type()))
        ids.push_back(item->get_id());
    return ids;
}

}  // namespace

Decorator::Decorator(Driver& driver) : driver(driver) {
    driver.waitStill("CakeView");
    cakeId = recogniseCake();
    script = DecorateStepInfo::loadScript(cakeId);
    if (find("ForceGuidanceLayer")) {
        // A corner, because a tool may lie over the middle.
        driver.tap(Vec2(10, 10));
        driver.waitGone("ForceGuidanceLayer");
    }
    driver.waitUntil([&] { return recogniseStep(); }, "a step of the cake's script");
    awaitStep();
}

// Leaves stepIndex at the step it found, so the wait in the constructor sets the position as well
// as testing for it. When nothing matches, stepIndex equals the size of the script and must not be
// used until a later call succeeds. Where steps share a tool's picture or an item type, the
// earliest of them is taken.
bool Decorator::recogniseStep() {
    // The last panel may still be there, out of sight, so a tool counts first.
    for (const bool byPanel : {false, true}) {
        for (stepIndex = 0; stepIndex < script.size(); ++stepIndex) {
            const DecorateStepInfo& step = getStep();
            if (step.get_actionType() == StepType::NEXT_CAKE || step.get_showPanel() != byPanel) continue;
            if (byPanel ? findCell(itemsOf(step).at(0)) : findImage(step.get_toolSource())) return true;
        }
    }
    return false;
}

void Decorator::decorate(Style style, const std::vector<int>& extras) {
    playSteps(style, extras);
    finish();
}

void Decorator::playSteps(Style style, const std::vector<int>& extras) {
    // next() runs only between steps, so the last one is still on screen when this returns, as
    // finish() expects. A step with a tool gets no items here.
    for (;; next()) {
        for (const int item : chooseItems(style, extras))
            if (!use(item)) missed.push_back(item);
        if (isOnLastStep()) return;
    }
}

void Decorator::finish() {
    // Taken before the tap, so that the wait at the end is about this very table and not about any
    // that may be on screen by then.
    const WeakRef<Node> table = find<DecorateScene>();
    driver.tapWhenStill("btn_affirm");
    if (!CakeDataManager::getInstance()->getCurrentUserRequirement()) {
        driver.wait("PhotoPreviewLayer");
        driver.seconds(1.5f);
        driver.tap(Vec2(10, driver.getScreenSize().height / 2));
    }
    driver.waitUntil([&] { return !table; }, "the decorating table to go");
}

std::vector<int> Decorator::chooseItems(Style style, const std::vector<int>& extras) const {
    if (!getStep().get_showPanel() || style == Style::Bare) return {};
    std::vector<int> wanted, others;
    for (const int item : itemsOf(getStep())) {
        const bool isWanted = std::ranges::count(extras, item) > 0 || find("demand_hint", findCell(item));
        (isWanted ? wanted : others).push_back(item);
    }

    if (style == Style::Wrong) {
        // As many wrong items as there are wanted ones, or fewer if the panel runs out: 3 wanted
        // and 2 others give 2, and a step that wants nothing gets nothing.
        others.resize(std::min(others.size(), wanted.size()));
        return others;
    }
    if (style == Style::Rich && !others.empty()) {
        const bool stickers =
            getStep().get_actionType() == StepType::DRAG && getStep().get_type() != DecorateScene::kCandyType;
        const int extra = others[Random::between(0, static_cast<int>(others.size()) - 1)];
        // resize() fills up with copies of the one item drawn, and the maximum keeps it from
        // dropping wanted ones. In a sticker step 1 wanted item is followed by 2 copies, while 4
        // are left as they are. In other steps the extra comes in only if nothing was wanted.
        wanted.resize(std::max<std::size_t>(wanted.size(), stickers ? kStickersWhenRich : 1), extra);
    }
    return wanted;
}

void Decorator::awaitStep() {
    while (stepIndex < script.size() && getStep().get_actionType() == StepType::NEXT_CAKE) ++stepIndex;
    if (stepIndex >= script.size()) throw Failure("the script has no step to finish on");

    if (getStep().get_showPanel()) {
        // The first item stands for the whole panel. Waiting for the scroll view alone would not
        // do, as the one from the step before may still be there.
        const int first = itemsOf(getStep()).at(0);
        driver.waitUntil([&] { return findCell(first); }, "the panel of " + getStep().get_type());
        driver.waitStill("DragScrollView");
        driver.seconds(kListSettlesSeconds);
    } else {
        driver.waitUntil([&] { return findImage(getStep().get_toolSource()); }, "the tool");
        driver.waitStill("DragSprite");
    }
}

void Decorator::next() {
    // Cutting goes on until the tool has gone, and no button is tapped after it. The other steps
    // are left by btn_next, those with a tool once it has painted.
    if (getStep().get_actionType() == StepType::CLIP) {
        cut();
    } else {
        if (!getStep().get_showPanel()) paintWithTip(grabTool());
        driver.tapWhenStill("btn_next");
    }
    ++stepIndex;
    awaitStep();
}

void Decorator::previous() {
    driver.tapWhenStill("btn_previous");
    --stepIndex;
    awaitStep();
}

// Cells that have been scrolled out of the list's box still count as visible here, since the
// search does not look at clipping. reveal() needs that to tell which way to swipe.
Node* Decorator::findCell(int item) const {
    const std::string icon = DecorateDataManager::getInstance()->getDecorateItemIcon(item);
    for (Node* cell : findAll("DecorateItemView"))
        if (findImage(icon, cell)) return cell;
    return nullptr;
}

Node* Decorator::reveal(int item) {
    constexpr int kMostSwipes = 8;
    for (int swipes = 0; swipes < kMostSwipes && findCell(item); ++swipes) {
        const Rect list = driver.wait("DragScrollView")->getWorldBoundingBox();
        const Rect cell = findCell(item)->getWorldBoundingBox();
        if (cell.minY() >= list.minY() && cell.maxY() <= list.maxY()) return findCell(item);

        const float reach = list.size.height * 0.4f;
        driver.down(kFinger, list.middle());
        // The list is dragged by the distance that would bring the cell to its middle, up to 0.4
        // of its height either way, so that the finger stays inside. In a list 500 high, a cell
        // 350 below the middle gives a swipe of 200 upwards, and the next round measures again.
        sweepTo(driver, list.middle() + Vec2(0, std::clamp(list.middle().y - cell.middle().y, -reach, reach)));
        // Resting before it lifts, so that the list is not flung.
        driver.seconds(0.3f);
        driver.up(kFinger);
        driver.seconds(0.6f);
    }
    throw Failure(fmt::format("item {} cannot be found in the panel", item));
}

// An "amount" in the cell means that the item can be used. If there is none, the cell is tapped
// and whichever popups appear are confirmed, in this order. The second look at the amount decides,
// and a false result puts the item among the missed ones instead of stopping the play.
bool Decorator::obtain(int item) {
    Node* cell = reveal(item);
    if (find("amount", cell)) return true;

    driver.tap(cell);
    driver.seconds(0.5f);
    for (const std::string popup : {"ExchangePopup", "PopupMessage"}) {
        if (!find(popup)) continue;
        driver.tapWhenStill(popup + "/btn_ok");
        driver.waitGone(popup);
    }
    return find("amount", cell);
}

void Decorator::pickUp(int item) {
    const Vec2 start = middleOf(reveal(item));
    driver.down(kFinger, start);
    // Sideways, because up and down is how reveal() scrolls the list. The finger stays down, and
    // whoever calls this has to carry the item on and lift it.
    sweepTo(driver, start - Vec2(110, 0));
}

bool Decorator::use(int item) {
    if (!obtain(item)) return false;
    pickUp(item);
    // Every branch ends with the finger lifted, which the next item needs in order to press its
    // own cell.
    if (getStep().get_actionType() == StepType::SMEAR) {
        paint(item);
    } else if (getStep().get_actionType() == StepType::CHOOSE) {
        sweepTo(driver, middleOf(&cake()));
        driver.up(kFinger);
    } else {
        getStep().get_type() == DecorateScene::kCandyType ? sprinkle() : place(item);
    }
    used.push_back(item);
    return true;
}

Vec2 Decorator::grabTool() {
    const Rect tool = driver.waitStill("DragSprite")->getWorldBoundingBox();
    driver.down(kFinger, tool.middle());
    // The tip is taken to be the top left corner of the tool's box, and is given as seen from the
    // finger, which holds the middle. A tool 80 wide and 120 high gives (-40, 60).
    return pointIn(tool, {0, 1}) - tool.middle();
}

void Decorator::paint(int item) {
    const Node* brush = findImage(fmt::format("/tool/{}.png", item));
    if (!brush) throw Failure(fmt::format("item {} has not turned into a brush", item));
    // A brush has its tip where the script's anchor says, as a share of its box. The offset is
    // measured from the finger itself, since that took hold of the cell and need not be at the
    // brush's middle.
    paintWithTip(pointIn(brush->getWorldBoundingBox(), getStep().get_toolAnchorPoint()) - driver.getFinger(kFinger));
}

// To and fro, from the top of the part to its bottom.
void Decorator::paintWithTip(Vec2 tipFromFinger) {
    const auto* layer = dynamic_cast<SmearBone*>(find(getStep().get_boneNames().at(0) + "/SmearBone"));
    if (!layer) throw Failure("there is nothing to paint on");
    const Rect part = layer->getSprite()->getWorldBoundingBox();
    for (int stroke = 0; stroke < kPaintStrokes; ++stroke) {
        // Each stroke runs along the middle of its own seventh of the height, from 0.93 for the
        // first to 0.07 for the last. Even strokes go from right to left and odd ones back, so
        // that only a short way down lies between them. Taking off the offset puts the tip, not
        // the finger, on the line.
        const float height = 1 - (stroke + 0.5f) / kPaintStrokes;
        const float from = stroke % 2 == 0 ? 0.96f : 0.04f;
        sweepTo(driver, pointIn(part, {from, height}) - tipFromFinger);
        sweepTo(driver, pointIn(part, {1 - from, height}) - tipFromFinger);
    }
    driver.up(kFinger);
}

void Decorator::cut() {
    constexpr int kMostStrokes = 60;
    const Vec2 tipFromFinger = grabTool();
    const Rect skirt = cake().getCakeMaskAreaInWorldSpace();
    // The tool going away is the sign that the cut is done. Until then the tip goes back and forth
    // between two points in the right part of the cake's box, for 60 sweeps at most.
    for (int stroke = 0; stroke < kMostStrokes && find("DragSprite"); ++stroke)
        sweepTo(driver, pointIn(skirt, stroke % 2 == 0 ? Vec2(0.7f, 0.6f) : Vec2(0.9f, 0.15f)) - tipFromFinger);
    driver.up(kFinger);
}

void Decorator::sprinkle() {
    const Rect area = cake().getCandyAreaInWorldSpace();
    sweepTo(driver, pointIn(area, {0.75f, 1}) + Vec2(0, 90));
    // 150 moves take 2.5 seconds at 60 frames a second, whatever the width of the area. The finger
    // keeps 90 above its upper edge all the way.
    driver.glide(kFinger, pointIn(area, {0.3f, 1}) + Vec2(0, 90), 150);
    driver.up(kFinger);
}

void Decorator::place(int item) {
    const Rect box = cake().getCakeMaskAreaInWorldSpace();
    const kivraFramework::Polygon outline = cake().getMaskPolygon();
    std::vector<Vec2> spots;
    // Nothing goes on the doll's face.
    const Rect body(box.origin, {box.size.width, std::min(box.size.height, kTallestBody)});
    for (const Vec2 share : kStickerSpots)
        if (ptInPolygon(pointIn(body, share) - box.origin, outline)) spots.push_back(pointIn(body, share));
    const Texture2D* picture = TextureCache::getInstance()->addImage(
        fmt::format("content/decorate/{}/{}/{}.png", cakeId, getStep().get_type(), item));
    if (spots.empty() || !picture) throw Failure(fmt::format("item {} has no place on the cake", item));

    // The count runs on from one item to the next, so stickers take the spots in turn and start
    // over when all have been used. The check above keeps the division from meeting an empty list.
    // The finger stops half a picture above the spot, which is 30 for a picture 60 high.
    sweepTo(driver, spots[stickersPlaced++ % spots.size()] + Vec2(0, picture->getContentSize().height / 2));
    driver.up(kFinger);
}

}  // namespace drive
