/*
 * Reads a soldier id and a count, then links the id to its SoldierConfig row in a separate step
 * that needs Id filled.
 */
#include "config/soldier/SoldierPair.h"

#include "config/soldier/SoldierConfig.h"

namespace cfg::soldier {

std::unique_ptr<SoldierPair> SoldierPair::Deserialize(const Json& json) {
    auto row = std::make_unique<SoldierPair>();
    row->Id = json.Int("Id");
    row->Num = json.Int("Num");
    return row;
}

void SoldierPair::Resolve(const Registry& registry) {
    Id_Ref = registry.Find<SoldierConfig>("soldier.TbSoldierConfig", Id);
}

}  // namespace cfg::soldier
