// The one way a screen starts a battle: the level pop-up's fight button and the bounty rows
// both call OpenFight, so the battle page, its result and the tutorial's level-begin guide
// meet in one place.
#pragma once

#include <cstdint>

#include "rules/FightType.h"

namespace mg {

struct ScreenContext;

// Opens the battle for level `index` (Main) or for the bounty at `index` of the offer list
// (Offer). False when no battle was opened (the page is missing or the fight cannot be set up);
// the reason is logged.
bool OpenFight(const ScreenContext& context, int32_t index, FightType type);

}  // namespace mg
