/*
 * Reads an attribute and its values in document order, since position gives the level: Values[2]
 * belongs to level 3.
 */
#include "config/property/PropertyValueList.h"

namespace cfg::property {

std::unique_ptr<PropertyValueList> PropertyValueList::Deserialize(const Json& json) {
    auto row = std::make_unique<PropertyValueList>();
    row->Property = json.Enum<cfg::Property>("Property");
    row->Values = json.FloatList("Values");
    return row;
}

}  // namespace cfg::property
