// One side panel of the fight pop-up: the side's attack and hit points as texts and the
// hit-point bar as a fraction of the side's pool at set-up.
#pragma once

#include <cstdint>
#include <string>

#include "battle/FightVec3.h"

namespace mg {

class FightPop;

class FightItem {
public:
    // Binds the panel to a side: camp 1 the player's, any other the enemy's. Fills the texts,
    // keeps the side's pool as `maxhp` and fills the bar.
    void ApplyInfo(int32_t camp, const FightPop* owner);
    // Refreshes the panel from the side's pools; the arguments are not shown.
    void AddDamage(int32_t damage, bool isCritical, bool isDodge);
    // The side is about to strike; the panel has nothing to show for it.
    void Attack() {}

    float hp_slider = 1.0f;  // bar value, 0 to 1
    std::string attack_text;
    std::string hp_text;
    const FightPop* pop = nullptr;
    int32_t maxhp = 0;
    int32_t Camp = 0;
    FightVec3 localPosition;  // where the panel sits; damage numbers appear above it

private:
    void Refresh();
};

}  // namespace mg
