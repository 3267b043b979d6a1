/*
 * Builds the warehouse's tabs and entries from the tables and the player's Package on each call.
 * Nothing is cached, so a screen must ask again after the Package changes.
 */
#include "rules/WarehouseModel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MainManager.h"

#include <algorithm>

namespace mg {

std::vector<WarehouseModel::Tab> WarehouseModel::Tabs() const {
    std::vector<Tab> tabs;
    for (const auto* row : main_.Tables().TbItemTypeInfoConfig().DataList()) tabs.push_back({row->ItemType, row->Name});
    return tabs;
}

std::vector<WarehouseModel::Entry> WarehouseModel::Items(cfg::ItemType type) const {
    const auto& items = main_.Tables().TbItemConfig();
    // Quality travels beside the entry for sorting only and is dropped when the result is copied
    // out.
    struct Sorted {
        Entry entry;
        cfg::Quality quality;
    };
    std::vector<Sorted> held;
    for (const auto& [id, item] : main_.Player().Package) {
        // Written as a negated comparison, so an amount that is NaN is skipped too.
        if (id == ids::kDisplaySlot || !(item.num > 0.0)) continue;
        // The category comes from the table, so a save written before a row moved still sorts.
        const auto* row = items.GetOrDefault(id);
        // An item without a table row appears in no tab, as its category is unknown.
        if (row == nullptr || row->Type != type) continue;
        held.push_back({{id, item.num}, row->Quality});
    }
    // The id settles ties, since std::sort does not keep equal elements in order: ids 12 and 7 of
    // one quality come out as 7, 12.
    std::sort(held.begin(), held.end(), [](const Sorted& a, const Sorted& b) {
        if (a.quality != b.quality) return a.quality > b.quality;
        return a.entry.id < b.entry.id;
    });
    std::vector<Entry> out;
    out.reserve(held.size());
    for (const Sorted& s : held) out.push_back(s.entry);
    return out;
}

std::string WarehouseModel::EmptyText(cfg::ItemType type) const {
    const auto* row = main_.Tables().TbItemTypeInfoConfig().GetOrDefault(type);
    return "暂无" + (row ? row->Name : std::string("物品"));
}

}  // namespace mg
