/*
 * Turns one JSON record into a main task and then resolves the items in its Reward list.
 */
#include "config/task/MainTaskInfo.h"

namespace cfg::task {

std::unique_ptr<MainTaskInfo> MainTaskInfo::Deserialize(const Json& json) {
    auto row = std::make_unique<MainTaskInfo>();
    row->Id = json.Int("Id");
    row->Type = json.Enum<cfg::task::TaskType>("Type");
    // Nullable, unlike NeedValue: a goal may concern no particular row.
    row->NeedId = json.NullableInt("NeedId");
    row->NeedValue = json.Int("NeedValue");
    row->Reward = json.RecordList<item::ItemPair>("Reward");
    return row;
}

void MainTaskInfo::Resolve(const Registry& registry) { ResolveAll(Reward, registry); }

}  // namespace cfg::task
