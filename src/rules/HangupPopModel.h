// What the hang-up pop-up does, without its widgets: the text it shows for the time away, and
// its two actions — collect the offline income, or watch a rewarded video for three times
// as much. The screen sits on this class; tests drive it with a scripted video.
#pragma once

#include "state/ItemBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mg {

class MainManager;
class RewardedVideo;

class HangupPopModel {
public:
    // `close` closes the pop-up's page.
    HangupPopModel(MainManager& main, RewardedVideo& video, int64_t minutes, ItemBase money, std::function<void()> close);
    HangupPopModel(const HangupPopModel&) = delete;
    HangupPopModel& operator=(const HangupPopModel&) = delete;

    // "您已离开{0}分钟，…" for up to 720 minutes, the "more than 720 minutes" text beyond.
    std::string Text() const;
    // The money offered, abbreviated.
    std::string AmountText() const;
    const ItemBase& Money() const { return money_; }
    bool IsOpen() const { return open_; }

    // Grants the money, closes and shows what was granted.
    void Collect();
    // Plays a video: watched, three times the money is granted; failed, the pop-up stays.
    void WatchVideo();

private:
    void Grant(double amount);

    MainManager& main_;
    RewardedVideo& video_;
    int64_t minutes_;
    ItemBase money_;
    std::function<void()> close_;
    bool open_ = true;
    bool videoPlaying_ = false;
    // Expires with this object, so a video result arriving later finds it gone.
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace mg
