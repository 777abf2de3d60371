/*
 * Plays a tutorial script step by step over the running scene. A timer waits out a step's delay,
 * and updateSchedule then shows its words and, unless it is a Text step, points at the target
 * node. From there a tap on the target or a call to stepComlete moves index on and starts the next
 * timer. Touches off the target are swallowed, so the game receives just the ones the step asks
 * for. After the last step the script is marked as seen and the end callback fires.
 */
#include "Classes/Rewards/Guidance/GuidanceLayer.h"

#include "Classes/KivraFramework/ConfigTable.h"
#include "Engine/core/Log.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr const char* kStepKey = "updateSchedule";
constexpr const char* LONG_CLICK_TRIGER = "LONG_CLICK";
constexpr float kLongPressSeconds = 0.5f;

// At these indexes any touch that lifts on the target counts, even if the target is a widget that it did not press.
constexpr std::size_t kFirstLenientStep = 11;
// Inclusive: indexes 11 to 15 are steps 12 to 16 as stepComlete counts them.
constexpr std::size_t kLastLenientStep = 15;

Node* findByPath(const std::vector<std::string>& names) {
    Node* node = Director::getInstance()->getRunningScene();
    for (const std::string& name : names) {
        if (!node) break;
        node = name.empty() ? nullptr : node->findByName(name);
        logDebug("name------> {}  node = {} ", name, static_cast<const void*>(node));
    }
    return node;
}

Vec2 centreOf(const Node* node) { return node->convertToWorldSpace(node->getContentSize().middle()); }

}  // namespace

GuidanceLayer* GuidanceLayer::create(const std::string& configFile) {
    return makeWith<GuidanceLayer>([&](GuidanceLayer& layer) { return layer.initWithConfigFile(configFile); });
}

bool GuidanceLayer::initWithConfigFile(const std::string& configFile) {
    if (!Layer::init()) return false;
    scriptFile = configFile;
    forEachTableRow(configFile,
                    [this](kivraFramework::CSVParse* table, int row) { rows.emplace_back().initFromCSV(table, row); });
    if (rows.empty()) return false;

    createDim();
    listener = listenToTouches(true);
    scheduleStep();
    return true;
}

void GuidanceLayer::scheduleStep() {
    unschedule(kStepKey);
    scheduleOnce([this] { updateSchedule(); }, currentRow().getDelayTime(), kStepKey);
}

void GuidanceLayer::updateSchedule() {
    if (isOver()) return exitGuidance();
    // Stores the index and compares the old value in one go. After a resume in the middle of index
    // 3 the old value is 3 too, so the step is not shown twice.
    if (std::exchange(shownIndex, index) == index) return;

    showConversation();
    if (currentRow().getEvent() == GuidanceEvent::Text) {
        ++index;
        scheduleStep();
    } else {
        pointAtTarget();
    }
}

void GuidanceLayer::pointAtTarget() {
    const GuidanceCfg& row = currentRow();
    target = findByPath(row.getTargetNodeNames());
    if (!target) return;

    const Vec2 centre = centreOf(target);
    showHintClick(centre, kTargetHandTag);
    if (row.getNeedMoveStencil()) {
        moveSpotlight(target, centre);
        const Node* end = row.getEvent() == GuidanceEvent::Move ? findByPath(row.getEndNodeNames()) : nullptr;
        if (end) showDragTo(centre, centreOf(end));
    }
    betweenSteps = false;
}

bool GuidanceLayer::onTouchBegan(Touch* touch) {
    longPressed = false;
    const bool onTarget = target && !betweenSteps && target->containsWorldPoint(touch->getLocation());
    listener->setSwallowTouches(!onTarget);
    if (onTarget) scheduleOnce([this] { longPressed = true; }, kLongPressSeconds, LONG_CLICK_TRIGER);
    return true;
}

// The overlay hears of a lifted finger before the game does, so a pressed button is still highlighted.
bool GuidanceLayer::completesStep(const Touch* touch) const {
    // Move, LongClick and manual steps end only through stepComlete.
    if (!target || currentRow().getEvent() != GuidanceEvent::Click || currentRow().getIsManualComplete()) return false;
    if (!target->containsWorldPoint(touch->getLocation())) return false;
    const auto* widget = dynamic_cast<const ui::Widget*>(target.get());
    return !widget || widget->isHighlighted() || (index >= kFirstLenientStep && index <= kLastLenientStep);
}

void GuidanceLayer::onTouchEnded(Touch* touch) {
    unschedule(LONG_CLICK_TRIGER);
    if (!completesStep(touch)) return;

    leaveStep();
    logDebug("end =====>next {}", index);
    // A player who has come this far is not made to start again.
    if (index > rows.size() / 2) markSeen();
    betweenSteps = true;

    if (isOver()) return exitGuidance();
    scheduleStep();
    if (panel && currentRow().getIsShowDescAnimation()) panel->setVisible(false);
}

void GuidanceLayer::stepComlete(int step) {
    // Steps count from 1 and index from 0, so step 3 ends index 2; the same report sent twice
    // fails, as index + 1 is then 4. Testing for less than 1 first keeps a negative step from
    // turning into a huge unsigned number.
    if (step < 1 || static_cast<std::size_t>(step) != index + 1 || betweenSteps) return;
    leaveStep();
    if (isOver()) return exitGuidance();
    scheduleStep();
}

void GuidanceLayer::leaveStep() {
    ++index;
    target = nullptr;
    removeHints();
    // A step that wants no spotlight of its own keeps the one before.
    if (!isOver() && currentRow().getNeedMoveStencil()) removeSpotlights();
}

void GuidanceLayer::resumeGuidance() {
    // If the overlay went down with its scene, the panel's timeline was stopped.
    if (panel && panel->getNumberOfRunningActions() == 0) panel->runAction(panelTimeline);
    // Starts the wait again for a step that was not yet shown; for one already on screen
    // updateSchedule does nothing.
    scheduleStep();
    logDebug("============  resumeGuidance");
}

void GuidanceLayer::exitGuidance() {
    if (panel) panel->stopAllActions();
    panel = nullptr;
    panelTimeline = nullptr;
    unschedule(kStepKey);
    markSeen();
    // Comes last, because the callback may drop the reference that kept this layer, and the script
    // must be marked by then.
    fire(endCallback);
}

void GuidanceLayer::markSeen() const { Settings::getInstance()->setBool(GUIDANCE_PRIX + scriptFile, true); }
