// The fight's set-up from the player state and the tables.
#include "battle/FightSetup.h"

#include <stdexcept>
#include <string>

#include "config/level/LevelConfig.h"
#include "config/soldier/SoldierConfig.h"
#include "state/PlayerData.h"

namespace mg {

// The player's pools are copied from the team totals, not summed from the groups added here. The
// input is a local value and the player is const, so a throw halfway leaves nothing changed.
FightInput FightSetup::Build(const PlayerData& player, const cfg::soldier::TbSoldierConfig& soldiers,
                             const cfg::level::TbLevelConfig& levels, int32_t index, FightType fightType) {
    FightInput in;
    in.fightType = fightType;
    in.index = index;
    in.m_hp = player.TeamHp;
    in.m_attack = player.TeamAtk;
    // The team in the order the player got the kinds; the walk eats through it in that order.
    for (const auto& [id, soldier] : player.Soldiers) {
        // Kinds with nobody in the battle are skipped before the table lookup, so they need no
        // table row.
        if (soldier.BattleNum == 0) continue;
        const cfg::soldier::SoldierConfig& row = soldiers.Get(id);
        // Attack and hit points come from the player's own soldier record; the table row only
        // supplies Spine.
        in.AddPlayerGroup(soldier.Id, soldier.BattleNum, soldier.Atk, soldier.Hp, row.Spine);
    }

    // Enemy groups take the table's base values, unlike the player's.
    const auto addEnemy = [&](int32_t id, int32_t count) {
        const cfg::soldier::SoldierConfig& row = soldiers.Get(id);
        in.AddEnemyGroup(id, count, row.BaseAtk, row.BaseHp, row.Spine);
    };
    if (fightType == FightType::Main) {
        for (const auto& pair : levels.Get(index).SoldierList) addEnemy(pair->Id, pair->Num);
    } else {
        // With three bounties on offer, indexes 0 to 2 pass, while -1 and 3 throw.
        if (index < 0 || static_cast<size_t>(index) >= player.OfferList.size()) {
            throw std::out_of_range("fight set-up: bounty index " + std::to_string(index) +
                                    " is outside the offer list (" + std::to_string(player.OfferList.size()) +
                                    " bounties)");
        }
        for (const SoldierPair& pair : player.OfferList[static_cast<size_t>(index)].soldiers) {
            addEnemy(pair.Id, pair.Num);
        }
    }
    return in;
}

}  // namespace mg
