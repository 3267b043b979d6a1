// Makes fighting mice: a random mouse of a star grade, the fixed starter mouse of a new game,
// and the next level of a mouse. The rolls are taken from the random source in one fixed
// order (sex, name, show attribute, its base, then base and growth of each fighting attribute,
// then the skin), so a scripted source dictates a mouse completely.
#pragma once

#include "state/MouseBase.h"

#include <cstddef>
#include <cstdint>

namespace cfg {
class Tables;
}
namespace host {
class Random;
}

namespace mg {

class MouseFactory {
public:
    // Skins a mouse is born with: "mouse_01" to "mouse_09" (the mouse pictures are named so).
    static constexpr int kSkinCount = 9;

    MouseFactory(const cfg::Tables& tables, host::Random& random) : tables_(tables), random_(random) {}

    // A level-1 mouse of grade `star` with every attribute rolled within the grade's bounds.
    // A grade the mouse constants have no bounds for is a data fault and throws.
    MouseBase NewMouse(int32_t star) const;
    // The mouse every new game starts with: three stars, "小鼠球", thirty in everything.
    MouseBase NewStarterMouse() const;
    // One level up: the show attribute and the fighting attributes grow with the new level.
    void LevelUp(MouseBase& mouse) const;

private:
    // `star` − 1, checked against a constant list of the mouse table.
    static size_t StarIndex(int32_t star, size_t listSize, const char* column);

    const cfg::Tables& tables_;
    host::Random& random_;
};

}  // namespace mg
