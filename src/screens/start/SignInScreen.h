// The local sign-in service's own small screen ("UI/SignInPop"), shown above everything as
// the top-level object "SignInPop": the player signs in ("Window/SignIn") or cancels
// ("Window/Cancel"). Taps by path reach it like any other button.
#pragma once

#include "host/Event.h"
#include "host/platform/SignInPrompt.h"

#include <memory>

namespace host {
class Scene;
class TemplateLibrary;
}  // namespace host

namespace mg {

class SignInScreen final : public host::platform::SignInPrompt {
public:
    SignInScreen(host::Scene& scene, host::TemplateLibrary& templates) : scene_(scene), templates_(templates) {}
    void Show(std::function<void(bool signedIn)> done) override;

private:
    void Answer(bool signedIn);

    host::Scene& scene_;
    host::TemplateLibrary& templates_;
    std::function<void(bool)> done_;
    std::weak_ptr<void> shown_;
    host::Subscription signIn_;
    host::Subscription cancel_;
};

}  // namespace mg
