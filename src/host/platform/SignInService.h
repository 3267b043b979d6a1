// The platform's account service as the game uses it: an access-token query, the cached
// profile, a fresh profile fetch and the interactive sign-in. Every answer comes later, on the
// main thread, through its callback. A phone build implements this with the platform's SDK;
// the desktop and the tests use LocalSignInService.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace host::platform {

// A failed request. `code` is there when the failure is the service's own error (80002: the
// player cancelled the sign-in); other failures (no network...) carry only a message.
struct SignInFailure {
    std::optional<int32_t> code;
    std::string message;
};

// The signed-in player's profile; `openId` is the player's account id for this application.
struct SignInProfile {
    std::string openId;
    std::string displayName;
    // The profile as one JSON object, for the log.
    std::string ToJson() const;
};

// An answer: the value, or why there is none.
template <class T>
using SignInAnswer = std::variant<T, SignInFailure>;

// The platform's own error code for a sign-in the player cancelled.
inline constexpr int32_t kSignInCancelled = 80002;

class SignInService {
public:
    virtual ~SignInService() = default;
    // Set-up with the application's client id, the mainland-China region and the rounded
    // corners style of the service's own screens.
    virtual void Init(const std::string& clientId, bool mainlandChina, bool roundedCorners) = 0;
    // The current access token (the token itself is a secret: never log it).
    virtual void GetAccessToken(std::function<void(SignInAnswer<std::string>)> answer) = 0;
    // The profile the service kept from the last sign-in.
    virtual void GetCachedProfile(std::function<void(SignInAnswer<SignInProfile>)> answer) = 0;
    // The profile asked afresh from the account service.
    virtual void FetchProfile(std::function<void(SignInAnswer<SignInProfile>)> answer) = 0;
    // The interactive sign-in, on the service's own screen; answers the access token.
    virtual void SignIn(std::function<void(SignInAnswer<std::string>)> answer) = 0;
};

}  // namespace host::platform
