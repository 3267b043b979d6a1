/*
 * Picks the concrete condition by the document's type name and returns it as the base type, so its
 * owner can call the virtual Resolve without knowing which kind it holds.
 */
#include "config/property/PropertyCondition.h"

#include "config/soldier/SoldierConfig.h"

namespace cfg::property {

std::unique_ptr<PropertyCondition> PropertyCondition::Deserialize(const Json& json) {
    const std::string_view type = json.TypeName();
    if (type == "BaseCondition") return BaseCondition::Deserialize(json);
    // The spelling Solider is part of the data and must match the document's type name.
    if (type == "SoliderCondition") return SoliderCondition::Deserialize(json);
    // No return follows, so the function relies on FailAt not coming back.
    json.FailAt("$type", "unknown condition type \"" + std::string(type) + "\"");
}

std::unique_ptr<BaseCondition> BaseCondition::Deserialize(const Json&) { return std::make_unique<BaseCondition>(); }

std::unique_ptr<SoliderCondition> SoliderCondition::Deserialize(const Json& json) {
    auto row = std::make_unique<SoliderCondition>();
    row->ConditionValue = json.Int("ConditionValue");
    return row;
}

void SoliderCondition::Resolve(const Registry& registry) {
    ConditionValue_Ref = registry.Find<soldier::SoldierConfig>("soldier.TbSoldierConfig", ConditionValue);
}

}  // namespace cfg::property
