/*
 * Runs one video offer from the scenario tag to its reward or tip.
 */
#include "rules/RewardedVideo.h"

#include "rules/Presentation.h"

namespace mg {

void WatchVideo(RewardedVideo& video, Presentation& presentation, cfg::AdScenario scenario, std::function<void()> reward) {
    video.SetsShowingScenario(scenario);
    if (!video.IsReady()) {
        presentation.ShowTip("广告还没准备好");
        return;
    }
    // The presentation is captured by reference and must outlive the video's answer; the reward
    // moves into the callback.
    video.Show([&presentation, reward = std::move(reward)](bool success) {
        if (success) {
            reward();
        } else {
            presentation.ShowTip("广告播放失败！");
        }
    });
}

}  // namespace mg
