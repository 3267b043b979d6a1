// What the draw screen does, without its widgets: which pool it shows (pools unlock one after
// another), the price of a single and of ten draws, the video draw offered when the coins run
// short, and the tips when a pool's completion unlocks the next one.
#pragma once

#include <optional>
#include <string>

namespace mg {

class RewardedVideo;
class DrawManager;
class DrawPresentation;
class MainManager;
struct DrawPoolBase;

class DrawPanelModel {
public:
    DrawPanelModel(MainManager& main, DrawManager& draws, RewardedVideo& video, DrawPresentation& pages);

    // The pool shown, an index into the draw manager's poolList.
    int PoolIndex() const { return poolIndex_; }
    // The right arrow: the next reachable pool, wrapping past the end.
    void Next();
    // The left arrow: the previous reachable pool, wrapping below the first.
    void Previous();
    // Whether the pool at `index` can be shown: 1 needs pool 0 complete, 2 needs pool 1.
    bool IsReachable(int index);
    // A tap on a pool's tab: shows it when reachable; false (and nothing changes) otherwise.
    bool Select(int index);

    // The single-draw button: pays one draw, or offers a video draw when the coins are short.
    void OneDrawClick();
    // The ten-draw button: pays nine draws' price, or tips the shortage.
    void TenDrawClick();
    // One free draw for a watched video.
    void VideoDraw();

    // "completed/total" of the shown pool's souvenirs and industries.
    std::string ProgressText();

    // Within how many draws of the shown pool the souvenir (industry) guarantee gives one at
    // the latest, counting plain draws only; none once that kind of the pool is complete. The
    // souvenir guarantee goes first when both are due, and a souvenir draw does not move the
    // industry counter, so the industry one comes a draw later then.
    std::optional<int> SouvenirGuaranteeIn();
    std::optional<int> IndustryGuaranteeIn();
    // The two as the screen says them: "再抽3次必得藏品", "再抽1次必得产业"; empty for a
    // complete kind.
    std::string SouvenirGuaranteeText();
    std::string IndustryGuaranteeText();

private:
    bool IsPoolComplete(int index);
    // The unlock tips after a paid draw in pool 0 or 1.
    void CheckUnlockTips(int index);
    std::string CostItemName() const;

    MainManager& main_;
    DrawManager& draws_;
    RewardedVideo& video_;
    DrawPresentation& pages_;
    int poolIndex_ = 0;
};

}  // namespace mg
