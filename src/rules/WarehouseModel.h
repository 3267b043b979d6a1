// What the warehouse screen shows, without its widgets: one tab per item category of the
// category table, and for each the items held in it (best quality first), so the grid and the
// empty-tab text come from here.
#pragma once

#include "config/common/CommonEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

class MainManager;

class WarehouseModel {
public:
    struct Tab {
        cfg::ItemType type = cfg::ItemType::None;
        std::string name;
    };
    struct Entry {
        int32_t id = 0;
        double num = 0.0;
    };

    explicit WarehouseModel(const MainManager& main) : main_(main) {}

    // The categories in the table's order.
    std::vector<Tab> Tabs() const;
    // The items of category `type` the player holds (more than nothing), by quality from the
    // best down, then by id. The display-slot counter is a count of places, not a thing in the
    // warehouse, and is left out.
    std::vector<Entry> Items(cfg::ItemType type) const;
    // What an empty tab says: "暂无货币".
    std::string EmptyText(cfg::ItemType type) const;
    // How many grid rows `count` items fill at `perRow` to a row.
    static int RowCount(int count, int perRow) { return perRow <= 0 ? 0 : (count + perRow - 1) / perRow; }

private:
    const MainManager& main_;
};

}  // namespace mg
