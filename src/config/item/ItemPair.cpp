/*
 * Loads pairs in two passes: Deserialize copies plain values, then Resolve looks up the id, so
 * Id_Ref stays null until the second pass; a list has no ids of its own and passes the call on to
 * its pairs.
 */
#include "config/item/ItemPair.h"

#include "config/item/ItemConfig.h"

namespace cfg::item {

std::unique_ptr<ItemPair> ItemPair::Deserialize(const Json& json) {
    auto row = std::make_unique<ItemPair>();
    row->Id = json.Int("Id");
    row->Num = json.Int("Num");
    return row;
}

void ItemPair::Resolve(const Registry& registry) { Id_Ref = registry.Find<ItemConfig>("item.TbItemConfig", Id); }

std::unique_ptr<ItemPairList> ItemPairList::Deserialize(const Json& json) {
    auto row = std::make_unique<ItemPairList>();
    row->List = json.RecordList<ItemPair>("List");
    return row;
}

void ItemPairList::Resolve(const Registry& registry) { ResolveAll(List, registry); }

}  // namespace cfg::item
