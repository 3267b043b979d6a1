// One computed attribute of the player or of a mouse's show bonus: which attribute, its kind
// and its value.
#pragma once

#include "config/property/PropertyEnums.h"

namespace mg {

struct Property {
    Property() = default;
    // The kind is passed in: the rules look it up in the property table.
    Property(cfg::Property id, cfg::PropertyBase type, float num) : id(id), type(type), num(num) {}

    cfg::Property id = cfg::Property::None;
    cfg::PropertyBase type = cfg::PropertyBase::None;
    float num = 0.0f;

    template <typename V>
    void Visit(V& v);
    bool operator==(const Property&) const = default;
};

template <typename V>
void Property::Visit(V& v) {
    v("id", id);
    v("type", type);
    v("num", num);
}

}  // namespace mg
