/*
 * Fills the row of mouse constants from its document and links the level-up costs, the one member
 * made of records that refer to items.
 */
#include "config/mouse/MouseConst.h"

namespace cfg::mouse {

std::unique_ptr<MouseConst> MouseConst::Deserialize(const Json& json) {
    auto row = std::make_unique<MouseConst>();
    row->MaxLevel = json.Int("MaxLevel");
    row->LevelUpCostItems = json.RecordList<item::ItemPair>("LevelUpCostItems");
    // Minimum and maximum are separate lists whose lengths are not compared here; code that
    // indexes both relies on the document keeping them equally long.
    row->MinBaseProperty = json.IntList("MinBaseProperty");
    row->MaxBaseProperty = json.IntList("MaxBaseProperty");
    row->MinGrowProperty = json.IntList("MinGrowProperty");
    row->MaxGrowProperty = json.IntList("MaxGrowProperty");
    row->MinBaseShowProperty = json.IntList("MinBaseShowProperty");
    row->MaxBaseShowProperty = json.IntList("MaxBaseShowProperty");
    row->GrowShowProperty = json.FloatList("GrowShowProperty");
    row->MaxShowListCount = json.Int("MaxShowListCount");
    // The strings must match the document's members, Tarin here and Train in the last one, so a
    // rename has to change both sides.
    row->APMouseTarinChargeTime = json.Int("APMouseTarinChargeTime");
    row->APMouseTarinCountMax = json.Int("APMouseTarinCountMax");
    row->MouseTarinTime = json.Int("MouseTarinTime");
    row->MouseTrainCostItem = json.IntList("MouseTrainCostItem");
    return row;
}

void MouseConst::Resolve(const Registry& registry) { ResolveAll(LevelUpCostItems, registry); }

}  // namespace cfg::mouse
