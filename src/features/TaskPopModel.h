// What the task pop-up shows and does, without its widgets: the shown main tasks and the day's
// tasks as rows (goal text, progress, reward, whether it can be claimed), the claim of a row
// and the time left until the daily tasks are dealt anew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

class MainManager;
class TaskManager;

struct TaskRow {
    int32_t id = 0;
    std::string goal;        // "将鼠街小吃摊升到3级"
    int64_t value = 0;       // progress, capped at the goal
    int64_t need = 0;        // the goal of the current step
    int32_t rewardId = 0;    // the first reward item (the one the row's cell shows)
    int32_t rewardNum = 0;
    std::string rewardText;  // every reward, "金币×1000 钻石×20"
    std::string stepText;    // daily tasks: "第2/3档"; main tasks: empty
    bool claimable = false;
    bool finished = false;   // a daily task with every step claimed
};

class TaskPopModel {
public:
    TaskPopModel(MainManager& main, TaskManager& tasks);

    // Tab 0: the shown main tasks, in their order. Tab 1: the day's tasks in table order.
    std::vector<TaskRow> MainRows() const;
    std::vector<TaskRow> DailyRows() const;
    // Claims row `id` of the tab (0 main, 1 daily); a goal not met changes nothing.
    void Claim(int tab, int32_t id);
    // Whether a tab holds a row that can be claimed (the tab's badge).
    bool CanClaim(int tab) const;
    // Seconds until the next daily reset at 05:00 local time.
    int64_t SecondsToReset() const;

private:
    std::string GoalText(int type, const int32_t* needId, int64_t need) const;
    std::string RewardText(const std::vector<std::pair<int32_t, int32_t>>& rewards) const;

    MainManager& main_;
    TaskManager& tasks_;
};

}  // namespace mg
