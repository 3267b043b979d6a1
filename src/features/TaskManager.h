// Main and daily tasks: the (at most three) main tasks shown, the progress of every task kept
// up from the player state and the change events, and paying a task when it is claimed.
#pragma once

#include "host/Event.h"

#include <cstdint>
#include <vector>

namespace mg {

class MainManager;
class PlayerData;
struct TaskBase;

class TaskManager {
public:
    explicit TaskManager(MainManager& main);
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    // At game start, once the player is online: the shown main tasks and the subscriptions.
    void Init();
    // A new day's daily tasks, every one at step 0.
    void ResetDayTask();

    void UpdateMainTask(int32_t id);
    void UpdateDailyTask(int32_t id);
    void UpdateAllTask();
    // A soldier left the head of the recruitment queue.
    void UpdateMainTaskSolider();
    // Industry income of `amount` for daily task 2; returns what it counted.
    int64_t CountIndustryIncome(int64_t amount);

    // Claims from a task row's button; nothing when the goal is not met.
    void MainTaskComplete(int32_t id);
    void DayTaskComplete(int32_t id);

    PlayerData* player = nullptr;
    // The shown main tasks' ids, in table order (ids, not record pointers: the records live in
    // a growing list).
    std::vector<int32_t> mainTasks;
    bool isSolidering = false;

private:
    // The first main task in table order that is neither finished nor shown.
    const TaskBase* NextMainTask() const;
    bool HasShownSoldierTask() const;
    void SubscribeSoldiers();

    MainManager& main_;
    host::Subscription soldierSubscription_;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
