// The level pop-up, opened from a level of the campaign screen: the level's name, the enemy
// army (soldier kinds with their icons and counts), the reward as item cells, the team that
// will fight (attack and health), and the fight button, which hands the level to the battle.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"

#include <cstdint>
#include <memory>

namespace host {
class SpriteSheet;
}

namespace mg {

class LevelPop final : public PageClass<LevelPop> {
public:
    static constexpr std::string_view kTypeName = "LevelPop";
    static constexpr int kEnemySlots = 4;   // "Window/Enemy/Enemy1".."Enemy4"
    static constexpr int kRewardSlots = 4;  // "Window/Reward/Item1".."Item4"

    // Takes the texts and the buttons "Window/fightBtn" and "Window/closeBtn".
    void Init() override;
    // Shows level `levelId` (a row of the level table).
    void ApplyInfo(int32_t levelId);
    int32_t LevelId() const { return levelId_; }

private:
    void ShowTeam();

    int32_t levelId_ = 0;
    double enemyAtk_ = 0.0;  // the enemy's pools as the battle sums them
    double enemyHp_ = 0.0;
    std::shared_ptr<const host::SpriteSheet> catIcons_;
    host::Subscription fight_;
    host::Subscription close_;
    host::Subscription team_;
};

}  // namespace mg
