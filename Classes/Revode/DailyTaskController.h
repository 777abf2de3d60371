#pragma once

#include <functional>
#include <memory>

#include "Classes/GameData/DayCount.h"
#include "Classes/GameData/TaskResult.h"
#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/KivraFramework/ZRObservable.h"
#include "Classes/Revode/DailyData.h"
#include "Classes/Revode/TaskData.h"

// The game's day. It hands the day's orders to customers one by one, matches served cakes against them, and ends the
// day when the last customer has paid. Observers hear of each new day, with a pointer to its number.
//
// The day's progress is not saved, so a restart begins the day again, unless its rewards have been paid.
class DailyTaskController : public SingleTon<DailyTaskController>, public ZRObservable {
public:
    static constexpr int kSubjectTag = 200;

    int getDayCount() const { return DayCount::getInstance()->get(); }
    // A first day whose cake is still to be researched: the player is led to bake it, and no customer comes.
    bool isTutorialDay() const;
    // The last row serves every later day. Null only if the table lacks the row.
    DailyData* getDataOfCurrentDay() const;
    const std::vector<engine::RefPtr<TaskData>>& getDayOrders() const { return dayOrders; }

    // Does nothing while a day is under way.
    void start();
    // The last customer has paid, and the day has yet to be settled.
    bool isDayOver() const { return !isRunning && !dayOrders.empty(); }
    // No customer comes while paused.
    void pause() { isPaused = true; }
    void resume() { isPaused = false; }

    // Appraises the cake against the order that the player has accepted.
    void checkTaskResult(std::unique_ptr<TaskResult> served);
    // A customer has paid.
    void onTaskCompleteCallBack(int customerKind);
    void setDailyTaskCompleteCallBack(std::function<void()> callback) {
        dailyTaskCompleteCallBack = std::move(callback);
    }
    // The day's rewards have been paid. This holds, also over a restart, until updateDayCount().
    void markDaySettled();
    bool isDaySettled() const;
    // Moves on to the next day, which then waits for start().
    void updateDayCount();

private:
    friend class SingleTon<DailyTaskController>;
    DailyTaskController();

    void loadTaskConfig();
    void loadDailyConfig();
    void loadDailyTask();
    const TaskData* randomTaskFromUnlocked(int day) const;
    void update(float);
    void stopTicking();

    ConfigTable<TaskData> taskConfigs;
    ConfigTable<DailyData> dailyConfigs;
    std::vector<engine::RefPtr<TaskData>> dayOrders;
    // How many of the day's orders have been handed out, and how many paid for.
    std::size_t taskIndex = 0;
    std::size_t completedCount = 0;
    bool isRunning = false;
    bool isPaused = false;
    // A yielding order is out.
    bool isWaiting = false;
    std::function<void()> dailyTaskCompleteCallBack;
};
