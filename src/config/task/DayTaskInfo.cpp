/*
 * Turns one JSON record into a daily task and then resolves the items in its Reward list, the part
 * of the row that links to other tables.
 */
#include "config/task/DayTaskInfo.h"

namespace cfg::task {

std::unique_ptr<DayTaskInfo> DayTaskInfo::Deserialize(const Json& json) {
    auto row = std::make_unique<DayTaskInfo>();
    row->Id = json.Int("Id");
    row->Type = json.Enum<cfg::task::TaskType>("Type");
    row->NeedValue = json.IntList("NeedValue");
    row->Reward = json.RecordList<item::ItemPair>("Reward");
    return row;
}

void DayTaskInfo::Resolve(const Registry& registry) { ResolveAll(Reward, registry); }

}  // namespace cfg::task
