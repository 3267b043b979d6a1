// The bounty screen's daily allowances: free fights up to the OfferCompleteValue attribute,
// free refreshes up to FreeOfferRefreshMax, and the refresh button's text. Beyond the free
// ones the screen turns to rewarded videos.
#pragma once

#include <string>

namespace mg {

class MainManager;

class OfferRules {
public:
    explicit OfferRules(MainManager& main) : main_(main) {}

    bool IsFightFree() const;
    // Counts one free fight. False (nothing counted) when none is left.
    bool UseFreeFight();
    bool IsRefreshFree() const;
    // A free refresh: counts it, rebuilds the bounties and tips "悬赏已刷新！". When none is
    // left, tips "免费刷新已用完！" and returns false.
    bool FreeRefresh();
    // "免费刷新{0}/{1}": free refreshes used today and the daily maximum.
    std::string RefreshText() const;

private:
    MainManager& main_;
};

}  // namespace mg
