// The level of one headquarters soldier training, with the attribute it raises and the
// soldier kind that attribute applies to (filled from the training and property tables).
#pragma once

#include "config/property/PropertyEnums.h"

#include <cstdint>

namespace mg {

struct SoldierTrain {
    SoldierTrain() = default;

    int32_t Id = 0;
    int32_t Level = 0;
    cfg::PropertyBase PropertyBase = cfg::PropertyBase::None;
    cfg::Property Property = cfg::Property::None;
    int32_t SoldierId = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const SoldierTrain&) const = default;
};

template <typename V>
void SoldierTrain::Visit(V& v) {
    v("Id", Id);
    v("Level", Level);
    v("PropertyBase", PropertyBase);
    v("Property", Property);
    v("SoldierId", SoldierId);
}

}  // namespace mg
