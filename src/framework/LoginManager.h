// Signs the player in through the platform's account service and follows the play-time
// service's verdicts: a silent sign-in when the player is still signed in, else the
// interactive one; the status handler turns the service's codes into the start screen's
// AntiAddictionStatus, or quits (a stopped real-name check, a cancelled sign-in). The gift
// codes read the player's open id from proInfo.
#pragma once

#include "framework/AntiAddictionStatus.h"
#include "host/platform/PlayTimeService.h"
#include "host/platform/SignInService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {
class Log;
}

namespace mg {

class LoginManager {
    // Made first: the status handler below holds it, so that answers arriving after the
    // manager is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    struct Services {
        host::platform::SignInService& signIn;
        host::platform::PlayTimeService& playTime;
        host::Log& log;
        std::function<void()> quit;  // ends the application
    };

    // Status NotLogin, the play-time configuration and the status handler, then both services
    // set up, in that order.
    LoginManager(std::string clientId, Services services);
    ~LoginManager();
    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

    // The silent sign-in: the token (else the interactive sign-in, not waited for), the cached
    // profile into proInfo, then a fresh profile and the play-time check with its open id.
    void TryLogin();
    // The interactive sign-in, then a fresh profile and the play-time check; proInfo stays.
    void Login();

    const std::string ClientId;
    AntiAddictionStatus Status() const { return status_; }
    // The profile of TryLogin's cached-profile query; none until it answered.
    const std::optional<host::platform::SignInProfile>& proInfo() const { return proInfo_; }
    const host::platform::PlayTimeConfig config;
    // The status handler the play-time service calls.
    const host::platform::PlayTimeCallback Callback;

private:
    void OnStatus(int32_t code, const std::string& message);
    void StartPlayTimeCheck(const host::platform::SignInProfile& profile);
    // Answers that arrive after the manager is gone are dropped.
    template <class F>
    auto Guarded(F f);

    Services services_;
    AntiAddictionStatus status_ = AntiAddictionStatus::NotLogin;
    std::optional<host::platform::SignInProfile> proInfo_;
};

}  // namespace mg
