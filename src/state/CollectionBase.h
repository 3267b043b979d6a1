// One owned souvenir: its star level and the attribute perks that level grants.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/property/PropertyEnums.h"
#include "state/OrderedMap.h"
#include "state/Property.h"

#include <cstdint>

namespace mg {

struct CollectionBase {
    CollectionBase() = default;

    int32_t id = 0;
    int32_t level = 0;
    cfg::Quality quality = cfg::Quality::White;
    OrderedMap<cfg::Property, Property> propertys;  // one entry per perk
    bool IsFullStar = false;

    template <typename V>
    void Visit(V& v);
    bool operator==(const CollectionBase&) const = default;
};

template <typename V>
void CollectionBase::Visit(V& v) {
    v("id", id);
    v("level", level);
    v("quality", quality);
    v("propertys", propertys);
    v("IsFullStar", IsFullStar);
}

}  // namespace mg
