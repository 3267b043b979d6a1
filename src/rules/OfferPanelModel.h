// What the bounty list shows and what its buttons do, without its widgets: each bounty's
// difficulty, enemy army, reward and whether it is done; the fight, free while the day's free
// fights last and paid with a rewarded video after; the refresh, free up to the daily maximum
// and paid with a video after; and the time to the next automatic rebuild.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mg {

class MainManager;
class RewardedVideo;

struct OfferEnemyView {
    int32_t soldierId = 0;
    std::string name;
    int32_t num = 0;
};

struct OfferRowView {
    int32_t id = 0;
    std::string name;
    int32_t stars = 0;
    std::vector<OfferEnemyView> enemies;
    std::vector<std::pair<int32_t, int32_t>> reward;  // item id, amount
    bool completed = false;
};

class OfferPanelModel {
public:
    // Starts the battle of the bounty at `index`; false when no battle was opened.
    using Launch = std::function<bool(int32_t index)>;

    OfferPanelModel(MainManager& main, RewardedVideo& video, Launch launch);

    int Count() const;
    OfferRowView Row(int index) const;

    bool FightIsFree() const;
    int FreeFightsLeft() const;
    // "免费挑战 7/10" while free fights are left, else "看视频挑战".
    std::string FightText() const;
    // The bounty's battle: free ones count one free fight once the battle is open; beyond them
    // a rewarded video comes first. A completed bounty or an index out of the list starts nothing.
    bool Fight(int index);

    bool RefreshIsFree() const;
    // "免费刷新{0}/{1}": free refreshes used today and the daily maximum.
    std::string RefreshText() const;
    // The free refresh ("悬赏已刷新！"), or "免费刷新已用完！" once none is left.
    bool FreeRefresh();
    // The refresh paid with a rewarded video, offered once the free ones are used up.
    void VideoRefresh();

    // Seconds until the list is rebuilt by the timer.
    double SecondsToRebuild() const;

private:
    bool Launched(int index);

    MainManager& main_;
    RewardedVideo& video_;
    Launch launch_;
    // A video answers after the screen may have gone; its callback checks this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mg
