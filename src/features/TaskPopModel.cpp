/*
 * Turns the tables and the player's saved task records into display rows, building them afresh on
 * every call and keeping no copy. Each row pairs a table entry (wording, goal, reward) with the
 * player's record of the same id (progress, finished flag). Claims go to TaskManager, which does
 * the paying, so rows fetched before a claim are out of date after it. The badge test runs over
 * the same rows that are shown, so the two follow one rule.
 */
#include "features/TaskPopModel.h"

#include "config/Tables.h"
#include "features/TaskManager.h"
#include "host/Clock.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "state/PlayerData.h"

#include <algorithm>

namespace mg {

namespace {
using Goal = cfg::task::TaskType;
constexpr int kResetHour = 5;
constexpr int64_t kSecondsPerDay = 86400;

std::string Count(int64_t n) { return MathTools::GetAbbrevateNum(double(n)); }
}  // namespace

TaskPopModel::TaskPopModel(MainManager& main, TaskManager& tasks) : main_(main), tasks_(tasks) {}

// A null needId means the goal names no particular row, and the general noun is used in its place.
// The need is already shortened by Count before it goes into the text.
std::string TaskPopModel::GoalText(int type, const int32_t* needId, int64_t need) const {
    const cfg::Tables& t = main_.Tables();
    const std::string n = Count(need);
    // A goal naming a row the tables lack still shows its id, so the row is not left blank.
    auto nameOf = [&](const auto& table, auto& fallback) -> std::string {
        // The fallback is taken by non-const reference, so each case below has to keep it in a
        // named string.
        if (needId == nullptr) return fallback;
        const auto* row = table.GetOrDefault(*needId);
        return row ? row->Name : fallback + std::to_string(*needId);
    };
    switch (static_cast<Goal>(type)) {
        case Goal::TaskLevel: {
            const auto* level = needId ? t.TbLevelConfig().GetOrDefault(*needId) : nullptr;
            // Without an id only the prefix remains; an id with no level row shows as its number.
            return "通关关卡" + (level ? level->Title : (needId ? std::to_string(*needId) : std::string()));
        }
        case Goal::TaskIndustry: {
            std::string fallback = "产业";
            return "将" + nameOf(t.TbIndustryConfig(), fallback) + "升到" + n + "级";
        }
        case Goal::TaskSoldier: {
            std::string fallback = "士兵";
            return "招募" + n + "名" + nameOf(t.TbSoldierConfig(), fallback);
        }
        case Goal::TaskSoldierTrain: {
            std::string fallback = "训练";
            return "将" + nameOf(t.TbSoldierTrainConfig(), fallback) + "训练到" + n + "级";
        }
        case Goal::MapUnlock: {
            std::string fallback = "章节";
            return "解锁" + nameOf(t.TbChapterConfig(), fallback);
        }
        case Goal::TaskAD: return "观看" + n + "次视频";
        case Goal::TaskIncome: return "产业收入达到" + n;
        case Goal::TaskOffer: return "完成" + n + "次悬赏";
        // Any type without wording of its own still shows its number, so the row has a goal text.
        default: return "目标" + n;
    }
}

std::string TaskPopModel::RewardText(const std::vector<std::pair<int32_t, int32_t>>& rewards) const {
    std::string text;
    for (const auto& [id, num] : rewards) {
        if (!text.empty()) text += " ";
        const auto* item = main_.Tables().TbItemConfig().GetOrDefault(id);
        text += (item ? item->Name : std::to_string(id)) + "×" + Count(num);
    }
    return text;
}

std::vector<TaskRow> TaskPopModel::MainRows() const {
    std::vector<TaskRow> rows;
    const PlayerData& p = main_.Player();
    for (const int32_t id : tasks_.mainTasks) {
        const auto& config = main_.Tables().TbMainTaskInfoConfig().Get(id);
        const TaskBase* task = p.MainTaskDataList.Find(id);
        // A shown id with no saved record has no progress to display, so its row is left out.
        if (task == nullptr) continue;
        TaskRow row;
        row.id = id;
        row.need = config.NeedValue;
        // Only the displayed progress is capped: 7 of 5 shows as 5. The claim test below reads the
        // uncapped record.
        row.value = std::min<int64_t>(task->Value, row.need);
        const int32_t* needId = config.NeedId ? &*config.NeedId : nullptr;
        row.goal = GoalText(int(config.Type), needId, config.NeedValue);
        std::vector<std::pair<int32_t, int32_t>> rewards;
        for (const auto& pair : config.Reward) rewards.emplace_back(pair->Id, pair->Num);
        // The row's cell takes the first reward; with no rewards both fields keep their zero
        // defaults.
        if (!rewards.empty()) std::tie(row.rewardId, row.rewardNum) = rewards.front();
        row.rewardText = RewardText(rewards);
        row.finished = task->isFinish;
        row.claimable = !task->isFinish && task->Value >= config.NeedValue;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TaskRow> TaskPopModel::DailyRows() const {
    std::vector<TaskRow> rows;
    const PlayerData& p = main_.Player();
    for (const auto* config : main_.Tables().TbDayTaskInfoConfig().DataList()) {
        const TaskBase* task = p.DayTaskDataList.Find(config->Id);
        if (task == nullptr || config->NeedValue.empty()) continue;  // not dealt yet today
        // The shorter list sets the number of steps, because one index reads both: 3 goals with 2
        // rewards give 2 steps.
        const size_t steps = std::min(config->NeedValue.size(), config->Reward.size());
        // A finished task shows its last step, met.
        const size_t step = std::min<size_t>(size_t(std::max(task->DayTaskLevel, 0)), steps - 1);
        TaskRow row;
        row.id = config->Id;
        row.need = config->NeedValue[step];
        row.value = std::min<int64_t>(task->Value, row.need);
        // Daily goals are worded without a row id, so GoalText falls back to its general nouns.
        row.goal = GoalText(int(config->Type), nullptr, row.need);
        const auto& reward = *config->Reward[step];
        row.rewardId = reward.Id;
        row.rewardNum = reward.Num;
        row.rewardText = RewardText({{reward.Id, reward.Num}});
        // The step counts from zero inside and from one on screen: step 1 of 3 reads "第2/3档".
        row.stepText = "第" + std::to_string(step + 1) + "/" + std::to_string(steps) + "档";
        row.finished = task->isFinish;
        row.claimable = !task->isFinish && task->Value >= row.need;
        rows.push_back(std::move(row));
    }
    return rows;
}

void TaskPopModel::Claim(int tab, int32_t id) {
    // Every tab number other than 0 is treated as the daily tab, here and in CanClaim.
    if (tab == 0) {
        tasks_.MainTaskComplete(id);
    } else {
        tasks_.DayTaskComplete(id);
    }
}

bool TaskPopModel::CanClaim(int tab) const {
    const auto rows = tab == 0 ? MainRows() : DailyRows();
    return std::any_of(rows.begin(), rows.end(), [](const TaskRow& r) { return r.claimable; });
}

int64_t TaskPopModel::SecondsToReset() const {
    const host::DateTime now = main_.Clock().Now();
    const int64_t ofDay = int64_t{now.Hour()} * 3600 + now.Minute() * 60 + now.Second();
    // Adding a day before the remainder keeps the result from going negative after the reset hour.
    // At 04:00, 18000 - 14400 + 86400 = 90000, which leaves 3600; at 06:00, 18000 - 21600 + 86400
    // = 82800, or 23 hours.
    const int64_t left = (kResetHour * 3600 - ofDay + kSecondsPerDay) % kSecondsPerDay;
    // At exactly 05:00:00 the remainder is 0, and the next reset is a full day away.
    return left == 0 ? kSecondsPerDay : left;
}

}  // namespace mg
