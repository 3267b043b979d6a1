// What the player's lookups need to make a missing record: the records that carry values from
// the tables (or a random roll) are built above this layer, by whoever holds the tables and
// the random source. Tests hand in a small fake.
#pragma once

#include "state/DrawPoolBase.h"
#include "state/GoodsBase.h"
#include "state/IndustryBase.h"
#include "state/ItemBase.h"
#include "state/SoldierTrain.h"

#include <cstdint>

namespace mg {

class RecordFactory {
public:
    virtual ~RecordFactory() = default;
    // `num` of item `id` with its kind, tab, grade and icon from the item table.
    virtual ItemBase NewItem(int32_t id, double num) const = 0;
    // Training `id` at level 0, with the attribute it raises and that attribute's soldier.
    virtual mg::SoldierTrain NewSoldierTrain(int32_t id) const = 0;
    // Industry `id` at level 0, locked, with its first income and extra item and its cycle.
    virtual IndustryBase NewIndustry(int32_t id) const = 0;
    // Good `id` with no stock and a price rolled in its band.
    virtual GoodsBase NewGoods(int32_t id) const = 0;
    // Pool `id` with zero counters and the weight sums and sizes of its row.
    virtual DrawPoolBase NewDrawPool(int32_t id) const = 0;
    // Whether the level table has a row `id`.
    virtual bool HasLevel(int32_t id) const = 0;
};

}  // namespace mg
