// Makes the player's records that carry table values: items with their kind and icon,
// trainings with the attribute they raise, industries, goods with a rolled price, draw pools
// with their weight sums, and attribute records with their kind. The player's lookups call it
// when a record is missing.
#pragma once

#include "state/Property.h"
#include "state/RecordFactory.h"

namespace cfg {
class Tables;
}
namespace host {
class Random;
}

namespace mg {

class TableRecordFactory final : public RecordFactory {
public:
    TableRecordFactory(const cfg::Tables& tables, host::Random& random) : tables_(tables), random_(random) {}

    ItemBase NewItem(int32_t id, double num) const override;
    mg::SoldierTrain NewSoldierTrain(int32_t id) const override;
    IndustryBase NewIndustry(int32_t id) const override;
    GoodsBase NewGoods(int32_t id) const override;
    DrawPoolBase NewDrawPool(int32_t id) const override;
    bool HasLevel(int32_t id) const override;

    // Attribute `id` with value `num` and its kind from the property table.
    Property NewProperty(cfg::Property id, float num) const;

private:
    const cfg::Tables& tables_;
    host::Random& random_;
};

}  // namespace mg
