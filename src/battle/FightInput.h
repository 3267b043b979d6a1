// The plain inputs of one fight: both sides' pools and groups with their per-soldier attack and
// hit points. The set-up from the player state and the tables produces one of these; tests and
// the benchmark build them directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/FightType.h"

namespace mg {

// A soldier group as the fight starts, with the per-soldier values the damage walk uses.
struct FightGroup {
    int32_t id = 0;
    int32_t num = 0;
    float atk = 0.0f;    // attack of one soldier
    float hp = 0.0f;     // hit points of one soldier
    std::string Spine;   // animation template of the kind's actor; empty when not known
};

struct FightInput {
    FightType fightType = FightType::Main;
    int32_t index = 0;  // level id (Main) or bounty index (Offer)

    // The player's pools are the team's, computed with its attribute bonuses; they are not the
    // sum of the groups.
    int32_t m_hp = 0;
    int32_t m_attack = 0;
    std::vector<FightGroup> playerGroups;

    // The enemy's pools are summed from its groups by AddEnemyGroup.
    int32_t e_hp = 0;
    int32_t e_attack = 0;
    std::vector<FightGroup> enemyGroups;

    void AddPlayerGroup(int32_t id, int32_t num, float atk, float hp, std::string spine = {});
    // Appends an enemy group of `count` soldiers and adds truncate(baseHp x count) and
    // truncate(baseAtk x count), each product in single precision, to the enemy's pools.
    void AddEnemyGroup(int32_t id, int32_t count, float baseAtk, float baseHp, std::string spine = {});
};

}  // namespace mg
