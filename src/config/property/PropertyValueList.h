// An attribute with its value by level (element i is the value at level i + 1).
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"
#include "config/property/PropertyEnums.h"

namespace cfg::property {

class PropertyValueList : public RowBase {
public:
    static std::unique_ptr<PropertyValueList> Deserialize(const Json& json);

    cfg::Property Property = cfg::Property::None;
    std::vector<float> Values;
};

}  // namespace cfg::property
