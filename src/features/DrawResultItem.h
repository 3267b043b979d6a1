// One line of a draw's result and the kinds a draw chooses between.
#pragma once

#include <cstdint>

namespace mg {

// The sub-pool a weighted draw lands in.
enum class PoolType { Common = 0, Collection = 1, Industry = 2 };

// What a result line is (the souvenir member keeps the game's spelling).
enum class DrawResultType { Item = 0, Colleciton = 1, Industry = 2 };

struct DrawResultItem {
    int32_t id = 0;  // item id, souvenir id or industry-unlock item id
    int32_t num = 0;
    DrawResultType type = DrawResultType::Item;
    bool operator==(const DrawResultItem&) const = default;
};

}  // namespace mg
