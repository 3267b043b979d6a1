/*
 * Creates collection records from their table rows and raises them level by level. A record holds
 * one property per perk, whose value comes from PerkValue: level 0 when created, the new level on
 * each AddLevel. Materials are neither checked nor taken here, so that is up to the caller.
 */
#include "rules/CollectionFactory.h"

#include "config/Tables.h"
#include "host/Log.h"

#include <stdexcept>
#include <string>

namespace mg {

float CollectionFactory::PerkValue(const cfg::collection::CollectionConfig& row,
                                   const cfg::collection::CollectionPerkBase& perk, int32_t level) {
    const auto* normal = dynamic_cast<const cfg::collection::CollectionPerkNormal*>(&perk);
    // Other kinds of perk carry no value list and count as 0 at every level.
    if (normal == nullptr) return 0.0f;
    // Values is indexed by level from 0, so a perk that reaches level 3 needs four entries.
    if (level < 0 || static_cast<size_t>(level) >= normal->Values.size()) {
        throw std::out_of_range("collection_tbcollectionconfig row " + std::to_string(row.Id) + ": the perk of attribute " +
                                std::to_string(static_cast<int>(perk.Property)) + " has " +
                                std::to_string(normal->Values.size()) + " Values, none for level " + std::to_string(level));
    }
    return normal->Values[static_cast<size_t>(level)];
}

CollectionBase CollectionFactory::NewCollection(int32_t id) const {
    if (const auto* row = tables_.TbCollectionConfig().GetOrDefault(id)) return NewCollection(*row);
    // An id without a table row gives a record with only its id set and no properties, rather than
    // an exception.
    CollectionBase collection;
    collection.id = id;
    log_.Info("woccc?");
    return collection;
}

CollectionBase CollectionFactory::NewCollection(const cfg::collection::CollectionConfig& row) const {
    CollectionBase collection;
    collection.id = row.Id;
    collection.level = 0;
    collection.IsFullStar = false;
    collection.quality = row.Quality;
    for (const auto& perk : row.Perks) {
        // The kind comes from the property table, since the perk itself is only asked for its
        // property id.
        const cfg::PropertyBase kind = tables_.TbPropertyConfig().Get(perk->Property).PropertyBase;
        collection.propertys.Set(perk->Property, Property(perk->Property, kind, PerkValue(row, *perk, 0)));
    }
    return collection;
}

void CollectionFactory::AddLevel(CollectionBase& collection) const {
    // Unlike NewCollection, this looks the row up with Get, which expects the table to have the
    // id.
    AddLevel(collection, tables_.TbCollectionConfig().Get(collection.id));
}

void CollectionFactory::AddLevel(CollectionBase& collection, const cfg::collection::CollectionConfig& row) const {
    // A full record is left as it is, with only a log line to tell.
    if (collection.IsFullStar) {
        log_.Info("该纪念品到达等级上限");
        return;
    }
    const int32_t level = collection.level + 1;
    // Read every new value first, so a short Values list leaves the record untouched.
    std::vector<float> values;
    for (const auto& perk : row.Perks) values.push_back(PerkValue(row, *perk, level));
    collection.level = level;
    // values[k] belongs to row.Perks[k], as both were filled in the same order.
    for (size_t k = 0; k < row.Perks.size(); ++k) {
        const cfg::Property id = row.Perks[k]->Property;
        // The value replaces the old one instead of adding to it, so Values holds totals per
        // level, not increases.
        if (Property* entry = collection.propertys.Find(id)) {
            entry->num = values[k];
        } else {
            // A record read from an older save may lack a perk added to the row since.
            const cfg::PropertyBase kind = tables_.TbPropertyConfig().Get(id).PropertyBase;
            collection.propertys.Set(id, Property(id, kind, values[k]));
        }
    }
    // The material list has one entry per step up: with three entries, the step from level 2 to 3
    // marks the record full.
    if (static_cast<size_t>(collection.level) >= row.StarUpMatList.size()) collection.IsFullStar = true;
}

}  // namespace mg
