// Industries: one cycle's payout (income raised by the Business attribute, the extra item,
// the daily task that counts industry money) and levelling up, which changes the income.
#include "rules/MainManager.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MathTools.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
constexpr int32_t kIndustryIncomeDayTask = 2;  // the daily task that counts industry money
}  // namespace

int64_t MainManager::GetReward(IndustryBase& industry) {
    // Copied first: a payout that unlocks another industry adds to the list `industry` lives in.
    const ItemBase income = industry.Income;
    const std::optional<ItemBase> extra = industry.ExtraItem;
    const float business = PropertyNum(cfg::Property::Business);
    // In 64 bits and saturating: a large income (or a save that holds one) must not wrap the
    // money into a negative amount.
    const int64_t amount = MathTools::SaturatedInt64(income.num * (business / 1000.0f + 1.0f));
    {
        const MoneyFrom source(*this, MoneySource::Industry);
        AddItem(income.id, static_cast<double>(amount));
    }

    int64_t counted = 0;
    if (industryIncomeTask_) {
        counted = industryIncomeTask_(amount);
    } else if (TaskBase* task = player_.DayTaskDataList.Find(kIndustryIncomeDayTask)) {
        if (!task->isFinish) {
            counted = amount;
            task->Value = MathTools::SaturatedAdd(task->Value, counted);
        }
    } else {
        // No daily tasks have been dealt (a run without the task service): the income still
        // shows as earned.
        counted = amount;
    }

    if (extra) AddItem(extra->id, extra->num);
    return counted;
}

void MainManager::AddIndustryLevel(int32_t id) {
    const auto& row = tables_.TbIndustryConfig().Get(id);
    IndustryBase& industry = player_.GetIndustry(id, records_);
    if (industry.level >= row.MaxLevel) return;
    const int32_t next = industry.level + 1;
    if (static_cast<size_t>(next) >= row.Income.size()) {
        throw std::runtime_error("business_tbindustryconfig row " + std::to_string(id) + ": Income has no entry for level " +
                                 std::to_string(next) + " (MaxLevel " + std::to_string(row.MaxLevel) + ")");
    }
    industry.level = next;
    if (industry.level >= row.MaxLevel) industry.IsFullLevel = true;
    industry.Income = records_.NewItem(row.Income[static_cast<size_t>(next)]->Id, row.Income[static_cast<size_t>(next)]->Num);
    IndustryEvent.Invoke();
}

}  // namespace mg
