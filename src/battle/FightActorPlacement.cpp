// Actor placement by group size.
#include "battle/FightActorPlacement.h"

#include <algorithm>
#include <numeric>

namespace mg {

std::vector<FightActorSlot> FightActorPlacement::Place(const std::vector<FightBase>& groups) {
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so equal groups keep their list order and a fight always looks the same.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return groups[a].num > groups[b].num; });

    std::vector<FightActorSlot> placed;
    int32_t cursor = 0;
    for (size_t gi : order) {
        const FightBase& g = groups[gi];
        int32_t wanted = 0;
        if (g.num >= 100) {
            wanted = 3;
        } else if (g.num >= 50) {
            wanted = 2;
        } else if (g.num >= 1) {
            wanted = 1;
        }
        for (int32_t j = 0; j < wanted && cursor < kSlots; ++j) {
            placed.push_back(FightActorSlot{cursor, g.id, gi});
            ++cursor;
        }
        if (cursor >= kSlots) break;
    }
    return placed;
}

}  // namespace mg
