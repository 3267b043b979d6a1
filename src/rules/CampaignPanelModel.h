// What the campaign screen shows, without its widgets: the chapters in table order, each
// level locked, open or won, and a locked chapter's unlock with its fame and money
// requirement. The screen and the level pop-up sit on this class; tests drive it alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

class MainManager;

enum class CampaignLevelState { Locked, Open, Won };

struct CampaignLevelView {
    int32_t id = 0;
    std::string title;  // "1-3"
    std::string name;
    CampaignLevelState state = CampaignLevelState::Locked;
};

struct CampaignChapterView {
    int32_t id = 0;
    std::string name;
    bool unlocked = false;
    bool completed = false;
    // Only the first locked chapter offers its unlock; those behind it wait their turn.
    bool nextToUnlock = false;
    bool previousDone = true;  // every level of the chapter before it is won (true for the first)
    double moneyCost = 0;
    int32_t fameLimit = 0;
    std::string lockHint;  // "声望600 金币2万解锁"
    std::vector<CampaignLevelView> levels;
};

class CampaignPanelModel {
public:
    explicit CampaignPanelModel(MainManager& main) : main_(main) {}

    int ChapterCount() const;
    CampaignChapterView Chapter(int index) const;
    // The chapter the player has reached (the list opens there).
    int CurrentChapterIndex() const;
    CampaignLevelState LevelState(int32_t levelId) const;
    // Unlocks the chapter when it is the next one and the player can pay; otherwise a tip
    // says what is missing and nothing changes.
    bool Unlock(int32_t chapterId);
    // Whether the chapter at `index` (table order) follows a chapter that is played through: its
    // levels follow on from that chapter's last level, so buying it earlier would open nothing to
    // play. The first chapter follows none.
    static bool PreviousPlayedThrough(const MainManager& main, int index);

private:
    MainManager& main_;
};

}  // namespace mg
