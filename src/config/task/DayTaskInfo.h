// A daily task: a goal with several stages per day; NeedValue and Reward are both indexed by
// the stage, stage 0 first.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"
#include "config/task/TaskEnums.h"

namespace cfg::task {

class DayTaskInfo : public RowBase {
public:
    static std::unique_ptr<DayTaskInfo> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    cfg::task::TaskType Type = cfg::task::TaskType::None;
    std::vector<int32_t> NeedValue;
    std::vector<std::unique_ptr<item::ItemPair>> Reward;
};

class TbDayTaskInfoConfig : public MapTable<DayTaskInfo> {
public:
    TbDayTaskInfoConfig() : MapTable("task_tbdaytaskinfoconfig", [](const DayTaskInfo& r) { return r.Id; }) {}
};

}  // namespace cfg::task
