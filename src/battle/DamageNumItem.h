// One floating damage number: where it appears, its text and colour, and its rise-then-fade
// animation as a function of its age, so the screen only has to draw what it reads here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/FightVec3.h"

namespace mg {

class DamageNumItem {
public:
    static constexpr float kRise = 50.0f;        // units moved up
    static constexpr float kRiseTime = 1.0f;     // seconds
    static constexpr float kFadeTime = 1.0f;     // seconds, after the rise

    explicit DamageNumItem(FightVec3 place) : place_(place) {}

    // Shows `num` in opaque red and starts the rise and the fade.
    void IntMessage(int32_t num);
    void Advance(float dt) { age_ += dt; }

    std::string text;
    std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};
    bool visible = false;

    // Where the number was created (its panel's place plus the lift above it).
    FightVec3 Place() const { return place_; }
    // Its current place and opacity along the animation.
    FightVec3 Position() const;
    float Alpha() const;
    bool Done() const { return visible && age_ >= kRiseTime + kFadeTime; }

private:
    FightVec3 place_;
    float age_ = 0.0f;
};

}  // namespace mg
