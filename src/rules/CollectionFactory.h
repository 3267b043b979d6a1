// Makes and levels the records of owned souvenirs: a new record carries one attribute per perk
// of its table row at level 0, and each star level sets the perks to that level's values.
// A perk that is not a normal perk is worth nothing at any level.
#pragma once

#include "state/CollectionBase.h"

#include <cstdint>

namespace cfg {
class Tables;
}
namespace cfg::collection {
class CollectionConfig;
class CollectionPerkBase;
}  // namespace cfg::collection
namespace host {
class Log;
}

namespace mg {

class CollectionFactory {
public:
    CollectionFactory(const cfg::Tables& tables, host::Log& log) : tables_(tables), log_(log) {}

    // Souvenir `id` at level 0. Without a table row it logs "woccc?" and keeps no grade or perks.
    CollectionBase NewCollection(int32_t id) const;
    // The same from a row at hand.
    CollectionBase NewCollection(const cfg::collection::CollectionConfig& row) const;
    // One star level up, by the record's own table row; logs "该纪念品到达等级上限" and does
    // nothing when the record is already fully upgraded.
    void AddLevel(CollectionBase& collection) const;
    void AddLevel(CollectionBase& collection, const cfg::collection::CollectionConfig& row) const;

    // What `perk` of the souvenir `row` grants at `level`. A normal perk without a value for
    // that level is a data fault and throws.
    static float PerkValue(const cfg::collection::CollectionConfig& row, const cfg::collection::CollectionPerkBase& perk,
                           int32_t level);

private:
    const cfg::Tables& tables_;
    host::Log& log_;
};

}  // namespace mg
