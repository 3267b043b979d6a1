#include "config/draw/DrawCollectionPair.h"

#include "config/collection/CollectionConfig.h"

namespace cfg::draw {

std::unique_ptr<DrawCollectionPair> DrawCollectionPair::Deserialize(const Json& json) {
    auto row = std::make_unique<DrawCollectionPair>();
    row->Id = json.Int("Id");
    row->Weight = json.Int("Weight");
    row->Quality = json.Enum<cfg::Quality>("Quality");
    return row;
}

void DrawCollectionPair::Resolve(const Registry& registry) {
    Id_Ref = registry.Find<collection::CollectionConfig>("collection.TbCollectionConfig", Id);
}

}  // namespace cfg::draw
