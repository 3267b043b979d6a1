// A position or offset in the fight pop-up's space, in design units.
#pragma once

namespace mg {

struct FightVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    FightVec3 operator+(const FightVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    bool operator==(const FightVec3&) const = default;
};

}  // namespace mg
