// The floating damage number's animation.
#include "battle/DamageNumItem.h"

#include <algorithm>

namespace mg {

void DamageNumItem::IntMessage(int32_t num) {
    text = std::to_string(num);
    color = {1.0f, 0.0f, 0.0f, 1.0f};
    visible = true;
    age_ = 0.0f;
}

FightVec3 DamageNumItem::Position() const {
    // The clamp holds the number at its full height while it fades: age 0.5 gives 25 units, age
    // 1.5 still 50.
    const float rise = std::clamp(age_ / kRiseTime, 0.0f, 1.0f);
    return place_ + FightVec3{0.0f, kRise * rise, 0.0f};
}

float DamageNumItem::Alpha() const {
    // Negative during the rise, so clamped to 0 and fully opaque; age 1.5 gives half the opacity.
    const float fade = std::clamp((age_ - kRiseTime) / kFadeTime, 0.0f, 1.0f);
    return color[3] * (1.0f - fade);
}

}  // namespace mg
