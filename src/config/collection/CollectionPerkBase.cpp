/*
 * Builds a souvenir perk of the kind its "$type" names, so a list can mix kinds behind one base
 * pointer.
 */
#include "config/collection/CollectionPerkBase.h"

#include <string>

namespace cfg::collection {

std::unique_ptr<CollectionPerkBase> CollectionPerkBase::Deserialize(const Json& json) {
    const std::string_view type = json.TypeName();
    if (type == "CollectionPerkNormal") return CollectionPerkNormal::Deserialize(json);
    // FailAt does not return, so an unknown kind ends the load instead of yielding a null perk.
    json.FailAt("$type", "unknown souvenir perk \"" + std::string(type) + "\" (expected CollectionPerkNormal)");
}

std::unique_ptr<CollectionPerkNormal> CollectionPerkNormal::Deserialize(const Json& json) {
    auto row = std::make_unique<CollectionPerkNormal>();
    row->Property = json.Enum<cfg::Property>("Property");
    row->Values = json.FloatList("Values");
    return row;
}

}  // namespace cfg::collection
