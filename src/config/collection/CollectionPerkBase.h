// The attribute perks of a souvenir. The document names the kind in "$type"; the only kind
// today raises one attribute by a value that depends on the souvenir's level.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"
#include "config/property/PropertyEnums.h"

#include <string_view>

namespace cfg::collection {

class CollectionPerkBase : public RowBase {
public:
    // Reads "$type" and builds that kind; an unknown or missing "$type" is a data fault.
    static std::unique_ptr<CollectionPerkBase> Deserialize(const Json& json);
    // The "$type" name of this kind, for logs.
    virtual std::string_view TypeName() const = 0;

    cfg::Property Property = cfg::Property::None;  // the attribute the perk raises
};

class CollectionPerkNormal : public CollectionPerkBase {
public:
    static std::unique_ptr<CollectionPerkNormal> Deserialize(const Json& json);
    std::string_view TypeName() const override { return "CollectionPerkNormal"; }

    std::vector<float> Values;  // by souvenir level
};

}  // namespace cfg::collection
