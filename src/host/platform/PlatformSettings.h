// The platform settings of this build, from member "Platform" of "settings.json" in the
// bundled data: the sign-in client id, the privacy-policy address, and how the local sign-in
// and play-time stand-ins answer (an adult account by default; a tester can switch on a minor's
// rules, a stopped real-name check or a cancelled sign-in).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class Assets;

namespace platform {

// How the local play-time service treats the player.
struct PlayTimeRules {
    bool minor = false;                 // false: an adult, allowed at once (500)
    bool stopsVerification = false;     // the player stops the real-name check (9002)
    int32_t allowedFromHour = 20;       // a minor may play from this hour of the clock...
    int32_t allowedToHour = 21;         // ...until this one (exclusive), every day
    int32_t minutesPerDay = 60;         // a minor's play time a day
};

struct PlatformSettings {
    std::string ClientId;           // 18 lower-case letters and digits
    std::string PrivacyPolicyUrl;   // an http(s) address
    bool signInCancels = false;     // the interactive sign-in answers "cancelled" (80002)
    PlayTimeRules playTime;

    // Reads "settings.json" of the bundled data; a missing file, member or malformed value is a
    // fault of the build and throws std::runtime_error saying which.
    static PlatformSettings Read(const Assets& assets);
    // The same from the document's text; `where` names it in errors.
    static PlatformSettings Parse(std::string_view json, std::string_view where);
};

}  // namespace platform
}  // namespace host
