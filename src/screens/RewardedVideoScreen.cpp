/*
 * Lays a page over the scene while the local video plays and removes it when the video is no
 * longer playing. Show builds the page, Awake wires it, and Update polls the video's state each
 * frame, so the video needs no link back to the page. The video is held by reference and must
 * outlive the page.
 */
#include "screens/RewardedVideoScreen.h"

#include "host/ads/LocalRewardedVideo.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/Text.h"
#include "screens/ScreenParts.h"

#include <cmath>
#include <string>

namespace mg {

void RewardedVideoScreen::Show(host::Scene& scene, host::TemplateLibrary& templates, host::LocalRewardedVideo& video) {
    // The fixed name marks the page; one that is already destroyed but still in the tree does not
    // block a new one.
    if (host::Node* shown = scene.Root().FindChild(kNodeName); shown && !shown->IsDestroyed()) return;
    std::unique_ptr<host::Node> made = templates.Instantiate("UI/RewardedVideoPop");
    made->SetName(kNodeName);
    made->AddComponent<RewardedVideoScreen>(video);
    host::Node& node = scene.Root().AddChild(std::move(made));
    node.rect.Stretch();
}

void RewardedVideoScreen::Awake() {
    host::Node& node = GetNode();
    countdown_ = &PartAt<host::Text>(node, "Countdown/Text", "text");
    close_ = PartAt<host::Button>(node, "closeBtn", "button").onClick.Subscribe([this] {
        video_.CloseNow();
        GetNode().Destroy();
    });
    click_ = PartAt<host::Button>(node, "Art", "button").onClick.Subscribe([this] { video_.Click(); });
    ShowSeconds();
}

void RewardedVideoScreen::Update(const host::FrameTime&) {
    if (video_.GetState() != host::LocalRewardedVideo::State::Playing) {
        GetNode().Destroy();
        return;
    }
    ShowSeconds();
}

void RewardedVideoScreen::OnDestroy() {
    close_.Reset();
    click_.Reset();
}

void RewardedVideoScreen::ShowSeconds() {
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(video_.PlayRemaining()));
    const std::string text = std::to_string(seconds) + "秒";
    if (countdown_->text != text) countdown_->text = text;
}

}  // namespace mg
