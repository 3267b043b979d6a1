// What the souvenir screen's level-up button does: it charges the first material of the
// souvenir's next star step, plays the level-up sound and raises the star level.
#pragma once

#include <cstdint>

namespace mg {

class MainManager;

class CollectionRules {
public:
    explicit CollectionRules(MainManager& main) : main_(main) {}

    // One star level up for the owned souvenir `id`. False, with nothing changed, when it is not
    // owned, already fully upgraded, or its material is short; the screen then stays as it is.
    bool LevelUp(int32_t id);

private:
    MainManager& main_;
};

}  // namespace mg
