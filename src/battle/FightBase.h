// One soldier group in a fight: a soldier kind and how many of it are still standing. A list of
// these is what the battle hands back to the finish operations.
#pragma once

#include <cstdint>

namespace mg {

struct FightBase {
    int32_t id = 0;   // soldier kind (soldier table row id)
    int32_t num = 0;  // soldiers of this group still alive

    bool operator==(const FightBase&) const = default;
};

}  // namespace mg
