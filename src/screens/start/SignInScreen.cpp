/*
 * Shows the sign-in window and hands the player's answer, true or false, to the callback given to
 * Show, once per showing.
 */
#include "screens/start/SignInScreen.h"

#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/TemplateLibrary.h"
#include "screens/ScreenParts.h"

namespace mg {

void SignInScreen::Show(std::function<void(bool signedIn)> done) {
    std::unique_ptr<host::Node> made = templates_.Instantiate("UI/SignInPop");
    made->SetName("SignInPop");
    host::Node& node = scene_.Root().AddChild(std::move(made));
    node.rect.Stretch();
    done_ = std::move(done);
    shown_ = node.LifeToken();
    signIn_ = PartAt<host::Button>(node, "Window/SignIn", "button").onClick.Subscribe([this] { Answer(true); });
    cancel_ = PartAt<host::Button>(node, "Window/Cancel", "button").onClick.Subscribe([this] { Answer(false); });
}

void SignInScreen::Answer(bool signedIn) {
    // An empty callback means the question was already answered, so a second tap is ignored.
    if (!done_) return;
    if (auto* node = scene_.Root().FindChild("SignInPop"); node && !shown_.expired()) node->Destroy();
    std::function<void(bool)> done = std::move(done_);
    // Emptied before the call, so that the callback may itself call Show and store a new one.
    done_ = nullptr;
    done(signedIn);
}

}  // namespace mg
