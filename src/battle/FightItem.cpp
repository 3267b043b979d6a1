// The side panel's numbers.
#include "battle/FightItem.h"

#include <algorithm>

#include "battle/FightPop.h"

namespace mg {

void FightItem::ApplyInfo(int32_t camp, const FightPop* owner) {
    pop = owner;
    Camp = camp;
    const FightState& s = pop->Sim().State();
    maxhp = camp == 1 ? s.m_hp : s.e_hp;
    Refresh();
    hp_slider = 1.0f;
}

void FightItem::AddDamage(int32_t, bool, bool) { Refresh(); }

void FightItem::Refresh() {
    const FightState& s = pop->Sim().State();
    const int32_t attack = Camp == 1 ? s.m_attack : s.e_attack;
    const int32_t hp = Camp == 1 ? s.m_hp : s.e_hp;
    attack_text = std::to_string(attack);
    hp_text = std::to_string(hp);
    // The bar only goes from empty to full; a side that started with no hit points shows empty
    // rather than a division by zero.
    const float fraction = maxhp > 0 ? static_cast<float>(hp) / static_cast<float>(maxhp) : 0.0f;
    hp_slider = std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace mg
