// An equipment record the player data can describe; no rule hands out equipment yet, and the
// player record holds none.
#pragma once

#include "config/property/PropertyEnums.h"
#include "state/NullableText.h"
#include "state/OrderedMap.h"
#include "state/Property.h"

#include <cstdint>

namespace mg {

struct EquipBase {
    EquipBase() = default;

    int32_t id = 0;
    OrderedMap<cfg::Property, Property> propertys;
    NullableText name;
    NullableText des;
    int32_t lv = 0;
    int32_t seat = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const EquipBase&) const = default;
};

template <typename V>
void EquipBase::Visit(V& v) {
    v("id", id);
    v("propertys", propertys);
    v("name", name);
    v("des", des);
    v("lv", lv);
    v("seat", seat);
}

}  // namespace mg
