// Building the plain inputs of a fight.
#include "battle/FightInput.h"

#include "battle/FightMath.h"

namespace mg {

void FightInput::AddPlayerGroup(int32_t id, int32_t num, float atk, float hp, std::string spine) {
    playerGroups.push_back(FightGroup{id, num, atk, hp, std::move(spine)});
}

void FightInput::AddEnemyGroup(int32_t id, int32_t count, float baseAtk, float baseHp, std::string spine) {
    const float n = static_cast<float>(count);
    // Each group's product is truncated before it is added, so two groups of one soldier with 1.5
    // hit points add 2, not 3. AddSat stops the pool at the 32-bit limits instead of wrapping.
    e_hp = fight::AddSat(e_hp, fight::TruncToInt(baseHp * n));
    e_attack = fight::AddSat(e_attack, fight::TruncToInt(baseAtk * n));
    enemyGroups.push_back(FightGroup{id, count, baseAtk, baseHp, std::move(spine)});
}

}  // namespace mg
