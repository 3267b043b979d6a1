/*
 * Keeps the player's main and daily task records in step with the game and pays their rewards.
 * Init adds missing main records, fills mainTasks with the first unfinished ones and subscribes to
 * the game's events, which run UpdateAllTask to recompute progress from the player's state.
 * Recruited soldiers and industry income are instead added up as they happen, in
 * UpdateMainTaskSolider and CountIndustryIncome. The two Complete methods pay a reached goal and
 * move on to the next task or step. Progress lives in PlayerData, while mainTasks and the
 * subscriptions are rebuilt by Init.
 */
#include "features/TaskManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <stdexcept>

namespace mg {

namespace {
using Goal = cfg::task::TaskType;  // what a task measures (mg::TaskType is the record list)
// The daily task that counts the money the industries earn.
constexpr int32_t kIndustryIncomeDayTask = ids::kIncomeDayTask;
// The most ids mainTasks holds: Init stops here, and MainTaskComplete replaces or removes an entry
// but never adds one.
constexpr size_t kShownMainTasks = 3;
}  // namespace

TaskManager::TaskManager(MainManager& main) : main_(main) {}

void TaskManager::Init() {
    player = &main_.Player();
    const auto& rows = main_.Tables().TbMainTaskInfoConfig().DataList();
    // The fill runs only when the counts differ. Records already there keep their progress, and
    // rows without one start from an empty record.
    if (player->MainTaskDataList.size() != rows.size()) {
        for (const auto* row : rows) {
            if (player->MainTaskDataList.Contains(row->Id)) continue;
            TaskBase task;
            task.Id = row->Id;
            task.Type = mg::TaskType::Main;
            player->MainTaskDataList.Set(row->Id, task);
        }
    }
    mainTasks.clear();
    isSolidering = false;
    for (const auto* row : rows) {
        if (mainTasks.size() >= kShownMainTasks) break;
        const TaskBase* task = player->MainTaskDataList.Find(row->Id);
        if (task == nullptr || task->isFinish) continue;
        mainTasks.push_back(row->Id);
        if (row->Type == Goal::TaskSoldier) isSolidering = true;
        // Brings the task up to date at once, so a goal the loaded player has already met does not
        // wait for the next event.
        UpdateMainTask(row->Id);
    }
    // Released before a new one is taken, so a second Init does not leave two subscriptions that
    // would count each recruit twice.
    soldierSubscription_.Reset();
    if (isSolidering) SubscribeSoldiers();
    subscriptions_.clear();
    for (host::Event* event : {&main_.LevelEvent, &main_.IndustryEvent, &main_.SoldierTrainEvent, &main_.OfferEvent}) {
        subscriptions_.push_back(event->Subscribe([this] { UpdateAllTask(); }));
    }
}

void TaskManager::ResetDayTask() {
    PlayerData& p = main_.Player();
    // The records are replaced whole, so progress, step and finished flag start over, and a step
    // that was reached but not claimed is gone.
    p.DayTaskDataList.Clear();
    for (const auto* row : main_.Tables().TbDayTaskInfoConfig().DataList()) {
        TaskBase task;
        task.Id = row->Id;
        task.Type = mg::TaskType::Day;
        p.DayTaskDataList.Set(row->Id, task);
    }
}

void TaskManager::UpdateMainTask(int32_t id) {
    const auto& row = main_.Tables().TbMainTaskInfoConfig().Get(id);
    TaskBase* task = main_.Player().GetMainTaskData(id, main_.Log());
    if (task == nullptr || !row.NeedId) return;  // without NeedId no goal of these kinds is met
    const PlayerData& p = main_.Player();
    const int32_t needId = *row.NeedId;
    switch (row.Type) {
        case Goal::TaskLevel:
            // This goal is only ever set, not taken back, while the cases below copy the present
            // state: level 12 with needId 10 gives 1.
            if (p.CurrentLevelID >= needId) task->Value = 1;
            break;
        case Goal::TaskIndustry: {
            const IndustryBase* industry = p.IndustryList.Find(needId);
            task->Value = industry ? industry->level : 0;
            break;
        }
        case Goal::TaskSoldierTrain: {
            const mg::SoldierTrain* train = p.SoldierTrain.Find(needId);
            task->Value = train ? train->Level : 0;
            break;
        }
        case Goal::MapUnlock: {
            const ChapterBase* chapter = p.ChapterList.Find(needId);
            task->Value = chapter && chapter->isUnlock ? 1 : 0;
            break;
        }
        // Soldier goals land here. Their Value is a running count kept by UpdateMainTaskSolider,
        // so recomputing must leave it alone.
        default:
            break;
    }
}

void TaskManager::UpdateDailyTask(int32_t id) {
    const auto& row = main_.Tables().TbDayTaskInfoConfig().Get(id);
    TaskBase* task = main_.Player().GetDayTaskData(id, main_.Log());
    if (task == nullptr) return;
    // Only these two kinds copy a total from the player; a daily task of another kind keeps the
    // Value it has.
    if (row.Type == Goal::TaskAD) {
        task->Value = main_.Player().CurrentADValue;
    } else if (row.Type == Goal::TaskOffer) {
        task->Value = main_.Player().CurrentOfferCompleteValue;
    }
}

void TaskManager::UpdateAllTask() {
    for (const int32_t id : mainTasks) UpdateMainTask(id);
    // The ids are collected first, so the map is not being iterated while UpdateDailyTask looks up
    // and writes its records.
    std::vector<int32_t> daily;
    for (const auto& [id, task] : main_.Player().DayTaskDataList) daily.push_back(id);
    for (const int32_t id : daily) UpdateDailyTask(id);
}

void TaskManager::UpdateMainTaskSolider() {
    const PlayerData& p = main_.Player();
    // The event also fires for soldiers that come from elsewhere (a new game's ten); only a
    // recruitment in progress counts.
    if (p.SoldierRecruitQueue.empty()) return;
    // The front entry is taken as the soldier just recruited, so TaskEvent has to be raised before
    // that entry leaves the queue.
    const int32_t recruited = p.SoldierRecruitQueue.front().id;
    for (const int32_t id : mainTasks) {
        const auto& row = main_.Tables().TbMainTaskInfoConfig().Get(id);
        if (row.Type != Goal::TaskSoldier || !row.NeedId || *row.NeedId != recruited) continue;
        if (TaskBase* task = main_.Player().MainTaskDataList.Find(id)) task->Value += 1;
    }
}

// Gives back the amount while the task is missing or open, and 0 once it is finished; only an open
// task gains progress.
int64_t TaskManager::CountIndustryIncome(int64_t amount) {
    TaskBase* task = main_.Player().DayTaskDataList.Find(kIndustryIncomeDayTask);
    // Without daily tasks (none dealt yet) the income still shows as earned.
    if (task == nullptr) return amount;
    if (task->isFinish) return 0;
    // The progress is a 32-bit count: it stops at its largest value (far past any stage).
    task->Value = MathTools::SaturatedAdd(task->Value, amount);
    return amount;
}

void TaskManager::MainTaskComplete(int32_t id) {
    const auto& row = main_.Tables().TbMainTaskInfoConfig().Get(id);
    TaskBase* task = main_.Player().GetMainTaskData(id, main_.Log());
    // A claimed task keeps its progress; claiming it again must not pay twice.
    if (task == nullptr || task->isFinish || task->Value < row.NeedValue) return;
    // Set before the reward is paid, so `task` is not needed after AddItem, and NextMainTask below
    // passes over this task.
    task->isFinish = true;
    std::vector<ItemBase> granted;
    for (const auto& pair : row.Reward) {
        const std::vector<ItemBase> got = main_.AddItem(pair->Id, pair->Num);
        granted.insert(granted.end(), got.begin(), got.end());
    }
    main_.Presenter().OpenCommonRewardPop(granted);
    // Dropped for now and taken again at the end only if a task shown after the swap still counts
    // soldiers.
    soldierSubscription_.Reset();
    isSolidering = false;

    const auto shown = std::find(mainTasks.begin(), mainTasks.end(), id);
    if (shown != mainTasks.end()) {
        // The next task takes over the same position, so the others do not move: with 1, 2, 3
        // shown and 4 next, completing 2 gives 1, 4, 3. When none is left the list gets shorter.
        if (const TaskBase* next = NextMainTask()) {
            *shown = next->Id;
            UpdateMainTask(next->Id);
        } else {
            mainTasks.erase(shown);
        }
    }
    if (HasShownSoldierTask()) {
        isSolidering = true;
        SubscribeSoldiers();
    }
}

void TaskManager::DayTaskComplete(int32_t id) {
    const auto& row = main_.Tables().TbDayTaskInfoConfig().Get(id);
    TaskBase* task = main_.Player().GetDayTaskData(id, main_.Log());
    if (task == nullptr || task->isFinish) return;
    // DayTaskLevel is the index of the step being worked on, and it picks both the threshold and
    // the reward.
    const auto step = static_cast<size_t>(task->DayTaskLevel);
    if (step >= row.NeedValue.size() || step >= row.Reward.size()) {
        throw std::runtime_error("task_tbdaytaskinfoconfig: task " + std::to_string(id) + " has no step " +
                                 std::to_string(step) + " in NeedValue or Reward");
    }
    // Value is not reset between steps, so thresholds count from the start of the day. With
    // NeedValue 1, 3, 5 and Value 3, one call pays step 0, a second pays step 1 and a third
    // returns here.
    if (task->Value < row.NeedValue[step]) return;
    const auto& reward = *row.Reward[step];
    main_.Presenter().OpenCommonRewardPop(main_.AddItem(reward.Id, reward.Num));
    // Of three steps, claiming 0 and 1 moves on to 1 and 2, and claiming 2 finishes the task for
    // the day.
    if (step + 1 < row.NeedValue.size()) {
        task->DayTaskLevel = static_cast<int32_t>(step + 1);
    } else {
        task->isFinish = true;
    }
}

// Picks the first row in table order that is unfinished and not already shown, or null when none
// is left. The pointer leads into the player's own list.
const TaskBase* TaskManager::NextMainTask() const {
    for (const auto* row : main_.Tables().TbMainTaskInfoConfig().DataList()) {
        const TaskBase* task = main_.Player().MainTaskDataList.Find(row->Id);
        if (task == nullptr || task->isFinish) continue;
        if (std::find(mainTasks.begin(), mainTasks.end(), row->Id) != mainTasks.end()) continue;
        return task;
    }
    return nullptr;
}

bool TaskManager::HasShownSoldierTask() const {
    return std::any_of(mainTasks.begin(), mainTasks.end(), [this](int32_t id) {
        return main_.Tables().TbMainTaskInfoConfig().Get(id).Type == Goal::TaskSoldier;
    });
}

void TaskManager::SubscribeSoldiers() {
    // The assignment replaces the subscription held before, so one recruitment is counted once.
    soldierSubscription_ = main_.TaskEvent.Subscribe([this] { UpdateMainTaskSolider(); });
}

}  // namespace mg
