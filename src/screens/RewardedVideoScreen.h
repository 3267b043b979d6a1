// What the desktop build shows while its stand-in rewarded video plays: a full-screen page
// above everything ("UI/RewardedVideoPop", the top-level object "RewardedVideoPop") with the
// 广告 art, the seconds left and a close control. Closing early ends the video without its
// reward, which the video flow then tips as a failed video. A tap on the art is the video's
// click. The page goes by itself when the video ends.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <memory>

namespace host {
class LocalRewardedVideo;
class Scene;
class TemplateLibrary;
class Text;
}  // namespace host

namespace mg {

class RewardedVideoScreen final : public host::Component {
public:
    static constexpr const char* kNodeName = "RewardedVideoPop";

    explicit RewardedVideoScreen(host::LocalRewardedVideo& video) : video_(video) {}
    // Puts the page on top of `scene` for the video now playing (one page at a time).
    static void Show(host::Scene& scene, host::TemplateLibrary& templates, host::LocalRewardedVideo& video);

    std::string_view TypeName() const override { return "RewardedVideoScreen"; }
    void Awake() override;
    void Update(const host::FrameTime& time) override;
    void OnDestroy() override;

private:
    void ShowSeconds();

    host::LocalRewardedVideo& video_;
    host::Text* countdown_ = nullptr;
    host::Subscription close_;
    host::Subscription click_;
};

}  // namespace mg
