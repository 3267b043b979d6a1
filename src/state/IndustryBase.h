// One industry of the player: its level, what it pays per cycle and how far the current
// cycle has run. Built from the industry table by the rules; saved as it stands.
#pragma once

#include "state/ItemBase.h"
#include "state/NullableText.h"

#include <cstdint>
#include <optional>

namespace mg {

struct IndustryBase {
    IndustryBase() = default;

    int32_t Id = 0;
    NullableText NameId;
    int32_t level = 0;
    ItemBase Income;                    // paid every cycle
    std::optional<ItemBase> ExtraItem;  // paid every cycle as well, when the industry has one
    float Cycle = 0.0f;                 // seconds
    bool isUnlock = false;
    bool IsFullLevel = false;
    float time = 0.0f;  // seconds into the current cycle

    template <typename V>
    void Visit(V& v);
    bool operator==(const IndustryBase&) const = default;
};

template <typename V>
void IndustryBase::Visit(V& v) {
    v("Id", Id);
    v("NameId", NameId);
    v("level", level);
    v("Income", Income);
    v("ExtraItem", ExtraItem);
    v("Cycle", Cycle);
    v("isUnlock", isUnlock);
    v("IsFullLevel", IsFullLevel);
    v("time", time);
}

}  // namespace mg
