/*
 * Pays the offline income once, either as offered or tripled after a watched video. Collect and
 * WatchVideo both end in Grant and share two flags: open_ falls at the first payment and is not
 * raised again, and videoPlaying_ blocks both actions until the video reports back. A video that
 * is not ready or fails leaves the offer open.
 */
#include "rules/HangupPopModel.h"

#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "rules/RewardedVideo.h"

namespace mg {

namespace {
constexpr int64_t kLongestShownMinutes = 720;
constexpr int kVideoMultiplier = 3;
}  // namespace

HangupPopModel::HangupPopModel(MainManager& main, RewardedVideo& video, int64_t minutes, ItemBase money,
                               std::function<void()> close)
    : main_(main), video_(video), minutes_(minutes), money_(std::move(money)), close_(std::move(close)) {}

std::string HangupPopModel::Text() const {
    if (minutes_ <= kLongestShownMinutes) {
        return "您已离开" + std::to_string(minutes_) + "分钟，小弟们为您收取了产业收益";
    }
    return "您已离开超过720分钟，小弟们为您收取了产业收益";
}

std::string HangupPopModel::AmountText() const { return MathTools::GetAbbrevateNum(money_.num); }

void HangupPopModel::Collect() {
    // A second press (or one while a video plays) must not pay again.
    if (!open_ || videoPlaying_) return;
    Grant(money_.num);
}

void HangupPopModel::WatchVideo() {
    if (!open_ || videoPlaying_) return;
    video_.SetsShowingScenario(cfg::AdScenario::Hangup);
    if (!video_.IsReady()) {
        main_.Presenter().ShowTip("广告还没准备好");
        return;
    }
    // Set before Show, so a result delivered during the call itself is not overwritten afterwards.
    videoPlaying_ = true;
    video_.Show([this, alive = std::weak_ptr<void>(alive_)](bool success) {
        // The screen (and this object with it) may be gone by the time the result comes in.
        if (alive.expired()) return;
        videoPlaying_ = false;
        if (!open_) return;
        if (success) {
            Grant(money_.num * kVideoMultiplier);
        } else {
            main_.Presenter().ShowTip("广告播放失败！");
        }
    });
}

void HangupPopModel::Grant(double amount) {
    open_ = false;
    std::vector<ItemBase> granted;
    {
        // The block ends the Offline source right after AddItem, so later money is not counted
        // under it.
        const MainManager::MoneyFrom source(main_, MoneySource::Offline);
        granted = main_.AddItem(money_.id, amount);
    }
    // Claimed with the offered amount even after a tripled grant: an offer of 100 pays 300 but is
    // still claimed as 100.
    main_.ClaimHangup(minutes_, money_);
    if (close_) close_();
    main_.Presenter().OpenCommonRewardPop(granted);
}

}  // namespace mg
