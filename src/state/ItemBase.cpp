// Building an inventory entry from its item row.
#include "state/ItemBase.h"

#include "config/item/ItemConfig.h"

namespace mg {

ItemBase::ItemBase(int32_t id, double num, const cfg::item::ItemConfig& row)
    : num(num), id(id), type(row.Type), tab(row.Tab), Quality(row.Quality), Icon(row.Icon) {}

}  // namespace mg
