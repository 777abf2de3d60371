/*
 * Runs a day's orders from the first customer to the last. start() copies the orders from the
 * tables, and a timer offers them one at a time to NPCController. A served cake comes back through
 * checkTaskResult(), which has it graded, and each departing customer is counted until the day is
 * complete. updateDayCount() then moves to the next day and drops the old orders, so that the next
 * start() loads new ones.
 */
#include "Classes/Revode/DailyTaskController.h"

#include <algorithm>

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/DayCount.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/NPC/controller/NPCController.h"
#include "Classes/Revode/AppraiseController.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {
constexpr const char* kDaySettledKey = "key_day_settled";
constexpr const char* TASK_SCHEDULE_KEY = "TASK_SCHEDULE_KEY";
constexpr int kLastDayRow = 30;
// The first customer is tried after 5 seconds, then one every 10.
constexpr Scheduler::Timing kArrivals{.delay = 5, .interval = 10};
}  // namespace

DailyTaskController::DailyTaskController() {
    // The saved day is read once, now, as the day's tables are.
    DayCount::getInstance();
    loadTaskConfig();
    loadDailyConfig();
    // Both callbacks hold a bare pointer to this controller, so it must live as long as they can
    // be called.
    NPCController::getInstance()->setNPCOutFunc([this](int kind) { onTaskCompleteCallBack(kind); });
    CakeDataManager::getInstance()->setCakeServedCallBack(
        [this](std::unique_ptr<TaskResult> served) { checkTaskResult(std::move(served)); });
    setTag(kSubjectTag);
}

void DailyTaskController::loadTaskConfig() { taskConfigs = {"config/main_task_config.csv", &TaskData::getId}; }

void DailyTaskController::loadDailyConfig() { dailyConfigs = {"config/day_config.csv", &DailyData::getDayId}; }

bool DailyTaskController::isTutorialDay() const {
    return getDayCount() == 1 && CakeDataManager::getInstance()->haveAvailableResearchCake();
}

DailyData* DailyTaskController::getDataOfCurrentDay() const {
    // Days after the last row repeat it: day 45 uses row 30.
    return dailyConfigs.find(std::min(getDayCount(), kLastDayRow));
}

void DailyTaskController::start() {
    if (isRunning) {
        logDebug("[DailyTaskController::start()] DailyTaskController is already running!!");
        return;
    }
    isRunning = true;
    loadDailyTask();
    Director::getInstance()->getScheduler()->schedule(
        this, TASK_SCHEDULE_KEY, [this](float dt) { update(dt); }, kArrivals);
}

void DailyTaskController::stopTicking() {
    Director::getInstance()->getScheduler()->unschedule(this, TASK_SCHEDULE_KEY);
}

void DailyTaskController::loadDailyTask() {
    // Orders already loaded are kept, so the random ones are not drawn again for the same day.
    if (!dayOrders.empty()) return;
    const DailyData* day = getDataOfCurrentDay();
    if (!day) {
        logError("the day table has no row for day {}", getDayCount());
        return;
    }
    for (const int id : day->getTaskID()) {
        const TaskData* row =
            id == DailyData::kRandomTask ? randomTaskFromUnlocked(getDayCount()) : taskConfigs.find(id);
        // Each order is a copy, because it is later marked as finished and the same row may serve
        // more than one order. An id without a row is left out, which makes the day shorter.
        if (row) dayOrders.emplace_back(makeRef<TaskData>())->copyFromCfg(row);
    }
}

const TaskData* DailyTaskController::randomTaskFromUnlocked(int day) const {
    // The comparison is strict: a task with unlock day 3 can first be drawn on day 4.
    return Random::oneOf(taskConfigs.select([day](TaskData* task) { return task->getUnlockDay() < day; }));
}

void DailyTaskController::update(float) {
    if (isPaused || isWaiting) return;
    if (taskIndex >= dayOrders.size()) {
        // All orders are handed out, but customers may still be in the shop. The day therefore
        // stays running until the last one leaves.
        stopTicking();
        logDebug("------> DailyTaskController::update task finished {: d}", static_cast<int>(taskIndex));
        return;
    }
    logDebug("------> DailyTaskController::update  mission inx =  {} ", taskIndex);
    TaskData* order = dayOrders[taskIndex];
    if (order->getTaskType() != TaskData::kCustomerOrder) return;
    // If the order is not taken, the index stays, and the same order is offered at the next tick.
    if (!NPCController::getInstance()->confirmTask(order)) return;
    // An order that yields holds back the next customer until checkTaskResult() clears the flag.
    isWaiting = order->getYield();
    ++taskIndex;
}

void DailyTaskController::checkTaskResult(std::unique_ptr<TaskResult> served) {
    if (!served) return;
    // The cake is matched to the first order that is activated and unfinished, whatever kind of
    // cake it is. Marking that order finished keeps the next cake from matching it again.
    const auto accepted =
        std::ranges::find_if(dayOrders, [](TaskData* order) { return order->isActivated() && !order->isFinished(); });
    if (accepted == dayOrders.end()) {
        logError("a cake was served that nobody ordered");
        return;
    }
    TaskData* order = *accepted;
    order->setTaskFinished(true);

    // The kind of cake must come first, as the pricing relies on it. The right cake with the first
    // of two extras gives 1, 1, 0: two needs of three, so satisfaction 2.
    std::vector<int> needsMet{served->cakeId == order->getCakeId()};
    for (const int extra : order->getExtras()) needsMet.push_back(std::ranges::count(served->decorations, extra) > 0);
    AppraiseController::getInstance()->appraise(std::move(needsMet), served->picture);
    isWaiting = false;
}

void DailyTaskController::onTaskCompleteCallBack(int) {
    ++completedCount;
    logDebug("------> DailyTaskController task complete {} ", completedCount);
    BVAnalysis::getInstance()->sendEvent(fmt::format("Day{}_Task{}", getDayCount(), completedCount), "");
    // The day ends when as many customers have left as there are orders, not when the last cake is
    // served.
    if (completedCount != dayOrders.size()) return;

    stopTicking();
    logDebug("------> DailyTaskController : this day finished: ");
    // The counters and the running flag are reset before the callback, so that the callback may
    // call start().
    completedCount = taskIndex = 0;
    isRunning = false;
    fire(dailyTaskCompleteCallBack);
}

void DailyTaskController::markDaySettled() { Settings::getInstance()->setBool(kDaySettledKey, true); }

bool DailyTaskController::isDaySettled() const { return Settings::getInstance()->getBool(kDaySettledKey); }

void DailyTaskController::updateDayCount() {
    // The mark belongs to the day that is ending, so the new one begins unsettled.
    Settings::getInstance()->setBool(kDaySettledKey, false);
    int day = DayCount::getInstance()->advance();
    // The orders go before the observers are told, so one that calls start() gets the new day's.
    // The observers receive the address of a local variable and must not keep it.
    dayOrders.clear();
    notify(&day);
    BVAnalysis::getInstance()->sendEvent("Day", std::to_string(day));
}
