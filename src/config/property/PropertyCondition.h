// To what an attribute applies: to the headquarters as a whole (BaseCondition) or to one
// soldier type (SoliderCondition). The document picks the record with its "$type" member.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"

namespace cfg::soldier {
class SoldierConfig;
}

namespace cfg::property {

class PropertyCondition : public RowBase {
public:
    // Reads "$type" and builds the record it names; any other name, or none, fails.
    static std::unique_ptr<PropertyCondition> Deserialize(const Json& json);
};

class BaseCondition : public PropertyCondition {
public:
    static std::unique_ptr<BaseCondition> Deserialize(const Json& json);
};

class SoliderCondition : public PropertyCondition {
public:
    static std::unique_ptr<SoliderCondition> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t ConditionValue = 0;
    const soldier::SoldierConfig* ConditionValue_Ref = nullptr;
};

}  // namespace cfg::property
