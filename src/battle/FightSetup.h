// Builds a fight's plain inputs from the running game: the team's pools and groups from the
// player state, the enemy from the level's force or the bounty's army, looked up in the
// soldier table.
#pragma once

#include <cstdint>

#include "battle/FightInput.h"
#include "rules/FightType.h"

namespace cfg::soldier {
class TbSoldierConfig;
}
namespace cfg::level {
class TbLevelConfig;
}

namespace mg {

class PlayerData;

class FightSetup {
public:
    // `index` is the level id (Main) or the bounty's position in the offer list (Offer). A
    // soldier or level without a table row throws cfg::ConfigError (lookup); a bounty index
    // outside the offer list throws std::out_of_range. Nothing is changed either way.
    static FightInput Build(const PlayerData& player, const cfg::soldier::TbSoldierConfig& soldiers,
                            const cfg::level::TbLevelConfig& levels, int32_t index, FightType fightType);
};

}  // namespace mg
