// An amount of one item: the unit of the inventory and of every granted reward. Currencies
// are items too (10001 money, 10002 diamonds, 10003 fame, 10004 mouse display slots).
#pragma once

#include "config/common/CommonEnums.h"
#include "state/NullableText.h"

#include <cstdint>

namespace cfg::item {
class ItemConfig;
}

namespace mg {

struct ItemBase {
    ItemBase() = default;
    // `num` of item `id`, with kind, tab, grade and icon copied from the item's table row.
    ItemBase(int32_t id, double num, const cfg::item::ItemConfig& row);

    double num = 0.0;
    int32_t id = 0;
    cfg::ItemType type = cfg::ItemType::None;
    cfg::ItemTab tab = cfg::ItemTab::None;
    cfg::Quality Quality = cfg::Quality::White;
    NullableText Icon;

    template <typename V>
    void Visit(V& v);
    bool operator==(const ItemBase&) const = default;
};

template <typename V>
void ItemBase::Visit(V& v) {
    v("num", num);
    v("id", id);
    v("type", type);
    v("tab", tab);
    v("Quality", Quality);
    v("Icon", Icon);
}

}  // namespace mg
