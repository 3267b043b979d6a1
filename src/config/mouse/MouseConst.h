// The constants of the fighting mice: level cap and level-up costs, the bounds of the attribute
// rolls, the shown-attribute bounds and the training charge; one row in its own table.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"

namespace cfg::mouse {

// Holds the constants as loaded. A new one needs a field here, a line in Deserialize and an
// accessor in the table class below; if it holds records with references, Resolve must pass the
// call on to them as well.
class MouseConst : public RowBase {
public:
    static std::unique_ptr<MouseConst> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t MaxLevel = 0;
    // Owned by the row; the Id_Ref of each pair is null until Resolve has run.
    std::vector<std::unique_ptr<item::ItemPair>> LevelUpCostItems;
    std::vector<int32_t> MinBaseProperty;
    std::vector<int32_t> MaxBaseProperty;
    std::vector<int32_t> MinGrowProperty;
    std::vector<int32_t> MaxGrowProperty;
    std::vector<int32_t> MinBaseShowProperty;
    std::vector<int32_t> MaxBaseShowProperty;
    // A list of floats, unlike the integer bounds above, so fractions survive loading.
    std::vector<float> GrowShowProperty;
    int32_t MaxShowListCount = 0;
    int32_t APMouseTarinChargeTime = 0;
    int32_t APMouseTarinCountMax = 0;
    int32_t MouseTarinTime = 0;
    // Plain integers and not ItemPair records: Resolve leaves them alone, and a reader who needs
    // an item row has to look it up.
    std::vector<int32_t> MouseTrainCostItem;
};

// Gives callers the constants straight from the table, with no row id to pass. The accessors go
// through Data() on each call and keep no copy, so the row must be loaded before the first one is
// used.
class TbMouseConst : public OneTable<MouseConst> {
public:
    TbMouseConst() : OneTable("mouse_tbmouseconst") {}

    int32_t MaxLevel() const { return Data().MaxLevel; }
    // Returned by reference because a vector of unique_ptr cannot be copied; the row keeps
    // ownership, so the reference must not outlive it.
    const std::vector<std::unique_ptr<item::ItemPair>>& LevelUpCostItems() const { return Data().LevelUpCostItems; }
    const std::vector<int32_t>& MinBaseProperty() const { return Data().MinBaseProperty; }
    const std::vector<int32_t>& MaxBaseProperty() const { return Data().MaxBaseProperty; }
    const std::vector<int32_t>& MinGrowProperty() const { return Data().MinGrowProperty; }
    const std::vector<int32_t>& MaxGrowProperty() const { return Data().MaxGrowProperty; }
    const std::vector<int32_t>& MinBaseShowProperty() const { return Data().MinBaseShowProperty; }
    const std::vector<int32_t>& MaxBaseShowProperty() const { return Data().MaxBaseShowProperty; }
    const std::vector<float>& GrowShowProperty() const { return Data().GrowShowProperty; }
    int32_t MaxShowListCount() const { return Data().MaxShowListCount; }
    int32_t APMouseTarinChargeTime() const { return Data().APMouseTarinChargeTime; }
    int32_t APMouseTarinCountMax() const { return Data().APMouseTarinCountMax; }
    int32_t MouseTarinTime() const { return Data().MouseTarinTime; }
    const std::vector<int32_t>& MouseTrainCostItem() const { return Data().MouseTrainCostItem; }
};

}  // namespace cfg::mouse
