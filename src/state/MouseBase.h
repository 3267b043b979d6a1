// One fighting mouse: grade, name, level, its four fighting attributes and the team
// attribute it adds while on display. Random and starter mice are made by the rules.
#pragma once

#include "config/mouse/MouseEnums.h"
#include "state/MouseProperty.h"
#include "state/NullableText.h"
#include "state/OrderedMap.h"
#include "state/Property.h"

#include <cstdint>

namespace mg {

struct MouseBase {
    // An empty mouse, the shape a saved one is read into.
    MouseBase() : imgStr(std::string()) {}

    int32_t Id = 0;  // uid
    int32_t Star = 0;
    NullableText Name;
    bool isMan = false;
    int32_t Level = 0;
    bool isDisplay = false;
    int32_t MatchId = 0;  // competition slot index, -1 for none
    NullableText imgStr;  // skin name
    OrderedMap<cfg::mouse::MouseProperty, mg::MouseProperty> Propertys;
    Property ShowPropety;  // the team attribute the mouse adds while displayed
    int32_t baseShowP = 0;
    bool isFullLevel = false;

    template <typename V>
    void Visit(V& v);
    bool operator==(const MouseBase&) const = default;
};

template <typename V>
void MouseBase::Visit(V& v) {
    v("Id", Id);
    v("Star", Star);
    v("Name", Name);
    v("isMan", isMan);
    v("Level", Level);
    v("isDisplay", isDisplay);
    v("MatchId", MatchId);
    v("imgStr", imgStr);
    v("Propertys", Propertys);
    v("ShowPropety", ShowPropety);
    v("baseShowP", baseShowP);
    v("isFullLevel", isFullLevel);
}

}  // namespace mg
