// A main task: one goal of the main chain, offered in table order, with its reward.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"
#include "config/task/TaskEnums.h"

namespace cfg::task {

class MainTaskInfo : public RowBase {
public:
    static std::unique_ptr<MainTaskInfo> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    cfg::task::TaskType Type = cfg::task::TaskType::None;
    // The level, industry, soldier, training or chapter the goal concerns; which table it
    // names depends on Type, so it is looked up by the task rules, not linked here.
    std::optional<int32_t> NeedId;
    int32_t NeedValue = 0;
    std::vector<std::unique_ptr<item::ItemPair>> Reward;
};

class TbMainTaskInfoConfig : public MapTable<MainTaskInfo> {
public:
    TbMainTaskInfoConfig() : MapTable("task_tbmaintaskinfoconfig", [](const MainTaskInfo& r) { return r.Id; }) {}
};

}  // namespace cfg::task
