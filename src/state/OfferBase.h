// One bounty on offer: its table row, whether it has been won, and the enemy army (scaled
// from a campaign level by the rules when the bounty is drawn).
#pragma once

#include "state/SoldierPair.h"

#include <cstdint>
#include <vector>

namespace mg {

struct OfferBase {
    OfferBase() = default;

    int32_t Id = 0;
    bool isCompleted = false;
    std::vector<SoldierPair> soldiers;

    template <typename V>
    void Visit(V& v);
    bool operator==(const OfferBase&) const = default;
};

template <typename V>
void OfferBase::Visit(V& v) {
    v("Id", Id);
    v("isCompleted", isCompleted);
    v("soldiers", soldiers);
}

}  // namespace mg
