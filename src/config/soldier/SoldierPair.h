// A soldier type with a number of soldiers: one line of a level's enemy force.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"

namespace cfg::soldier {

class SoldierConfig;

class SoldierPair : public RowBase {
public:
    static std::unique_ptr<SoldierPair> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    int32_t Num = 0;
    const SoldierConfig* Id_Ref = nullptr;
};

}  // namespace cfg::soldier
