// What the business screen's industries show and what their level-up does, without widgets:
// each industry's level, income per cycle, the current cycle's progress, the next level's
// cost and the deed that unlocks a locked one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

class MainManager;

class BusinessModel {
public:
    struct IndustryRow {
        int32_t id = 0;
        std::string name;
        bool unlocked = false;
        std::string lockHint;  // the deed that unlocks it
        int32_t level = 0;
        int32_t maxLevel = 0;
        double income = 0.0;   // per cycle, before the business bonus
        float cycle = 0.0f;    // seconds
        bool canLevel = false;  // below the highest level, with a cost for the next
        double nextCost = 0.0;  // money to the next level; 0 when it cannot level
        double nextIncome = 0.0;  // per cycle at the next level; 0 when it cannot level
        std::string desc;
        int32_t deedId = 0;     // the item that unlocks it
    };

    explicit BusinessModel(MainManager& main);

    // Unlocked industries first, in table order, then the locked ones.
    std::vector<IndustryRow> Industries() const;
    // One industry as its row shows it (the table must have `id`).
    IndustryRow Industry(int32_t id) const;
    // How far the current cycle of industry `id` has run, 0..1 (0 while locked).
    float CycleProgress(int32_t id) const;
    // Pays the next level's cost and raises the level; a refusal changes nothing and tips why.
    bool LevelUp(int32_t id);

private:
    IndustryRow RowOf(int32_t id) const;

    MainManager& main_;
};

}  // namespace mg
