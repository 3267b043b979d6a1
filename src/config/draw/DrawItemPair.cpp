#include "config/draw/DrawItemPair.h"

#include "config/item/ItemConfig.h"

namespace cfg::draw {

std::unique_ptr<DrawItemPair> DrawItemPair::Deserialize(const Json& json) {
    auto row = std::make_unique<DrawItemPair>();
    row->Id = json.Int("Id");
    row->Num = json.Int("Num");
    row->Weight = json.Int("Weight");
    row->Quality = json.Enum<cfg::Quality>("Quality");
    return row;
}

void DrawItemPair::Resolve(const Registry& registry) {
    Id_Ref = registry.Find<item::ItemConfig>("item.TbItemConfig", Id);
}

}  // namespace cfg::draw
