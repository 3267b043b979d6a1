// The desktop's stand-in for the platform account service. The first interactive sign-in of
// an installation creates the player's open id and keeps it, with the fact that someone is
// signed in, in the device store, so later starts sign in silently. The profile queries answer
// once someone is signed in. Answers never come inside the call: they wait for the next
// Update, as a real service answers later on the main thread.
#pragma once

#include "host/platform/SignInService.h"

#include <functional>
#include <vector>

namespace host {
class Log;
class Random;
}  // namespace host

namespace host::platform {

class PlatformStore;
class SignInPrompt;

class LocalSignInService final : public SignInService {
public:
    struct Settings {
        bool cancels = false;  // every interactive sign-in answers "cancelled" (80002)
    };
    static constexpr const char* kSignedInKey = "SignIn.SignedIn";
    static constexpr const char* kOpenIdKey = "SignIn.OpenId";

    // `prompt` may be null: the sign-in then succeeds without a screen.
    LocalSignInService(Settings settings, PlatformStore& store, Random& random, Log& log, SignInPrompt* prompt);

    void Init(const std::string& clientId, bool mainlandChina, bool roundedCorners) override;
    void GetAccessToken(std::function<void(SignInAnswer<std::string>)> answer) override;
    void GetCachedProfile(std::function<void(SignInAnswer<SignInProfile>)> answer) override;
    void FetchProfile(std::function<void(SignInAnswer<SignInProfile>)> answer) override;
    void SignIn(std::function<void(SignInAnswer<std::string>)> answer) override;

    // Delivers the answers that are due; the frame loop calls it once a frame.
    void Update();
    bool SignedIn() const;
    // The installation's open id (empty until the first sign-in).
    std::string OpenId() const;

private:
    void Later(std::function<void()> answer) { due_.push_back(std::move(answer)); }
    void Finish(bool signedIn, std::function<void(SignInAnswer<std::string>)> answer);
    SignInProfile Profile() const;
    std::string Token() const;

    Settings settings_;
    PlatformStore& store_;
    Random& random_;
    Log& log_;
    SignInPrompt* prompt_;
    bool initialised_ = false;
    bool prompting_ = false;
    std::vector<std::function<void()>> due_;
    // Interactive sign-ins waiting for the player's choice on the screen.
    std::vector<std::function<void(SignInAnswer<std::string>)>> signIns_;
    // Profile queries made before anyone signed in, answered at the sign-in.
    std::vector<std::function<void(SignInAnswer<SignInProfile>)>> waitingProfiles_;
};

}  // namespace host::platform
