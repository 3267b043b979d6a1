// Which groups get an actor on screen and in which slot: at most five per side, the largest
// groups first, big groups showing up to three actors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/FightBase.h"

namespace mg {

struct FightActorSlot {
    int32_t slot = 0;      // 0 to 4
    int32_t soldierId = 0;
    size_t group = 0;      // index of the group in the side's list

    bool operator==(const FightActorSlot&) const = default;
};

class FightActorPlacement {
public:
    static constexpr int32_t kSlots = 5;

    // Actors in the order they are placed (slot order).
    static std::vector<FightActorSlot> Place(const std::vector<FightBase>& groups);
};

}  // namespace mg
