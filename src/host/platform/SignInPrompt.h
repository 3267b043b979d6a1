// The small screen of the local sign-in service, where the player signs in or cancels. The
// service asks for it; the screens layer shows it (a tappable pop-up of its own).
#pragma once

#include <functional>

namespace host::platform {

class SignInPrompt {
public:
    virtual ~SignInPrompt() = default;
    // Shows the screen; `done(true)` when the player signed in, `done(false)` when cancelled.
    virtual void Show(std::function<void(bool signedIn)> done) = 0;
};

}  // namespace host::platform
