// One fighting attribute of a mouse: its roll at level 1, its growth per level and its value
// at the current level.
#pragma once

#include "config/mouse/MouseEnums.h"

#include <cstdint>

namespace mg {

struct MouseProperty {
    MouseProperty() = default;
    MouseProperty(cfg::mouse::MouseProperty type, int32_t baseValue, int32_t growValue, int32_t value)
        : type(type), BaseValue(baseValue), GrowValue(growValue), Value(value) {}

    cfg::mouse::MouseProperty type = cfg::mouse::MouseProperty::None;
    int32_t BaseValue = 0;
    int32_t GrowValue = 0;
    int32_t Value = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const MouseProperty&) const = default;
};

template <typename V>
void MouseProperty::Visit(V& v) {
    v("type", type);
    v("BaseValue", BaseValue);
    v("GrowValue", GrowValue);
    v("Value", Value);
}

}  // namespace mg
