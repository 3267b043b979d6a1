/*
 * Reads an attribute, stored in the document as an integer, and the amount demanded of it.
 */
#include "config/mouse/PropertyDemand.h"

namespace cfg::mouse {

std::unique_ptr<PropertyDemand> PropertyDemand::Deserialize(const Json& json) {
    auto row = std::make_unique<PropertyDemand>();
    row->MouseProperty = json.Enum<cfg::mouse::MouseProperty>("MouseProperty");
    row->Num = json.Int("Num");
    return row;
}

}  // namespace cfg::mouse
