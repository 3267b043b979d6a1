// One attribute requirement of a mouse competition: the attribute and the amount needed.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"
#include "config/mouse/MouseEnums.h"

namespace cfg::mouse {

class PropertyDemand : public RowBase {
public:
    static std::unique_ptr<PropertyDemand> Deserialize(const Json& json);

    cfg::mouse::MouseProperty MouseProperty = cfg::mouse::MouseProperty::None;
    int32_t Num = 0;
};

}  // namespace cfg::mouse
