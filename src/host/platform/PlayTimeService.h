// The platform's play-time (anti-addiction) service: after its start-up check with the
// player's open id it reports, through one status callback and at any later time, whether the
// player may play now (500), is signed out (0, 1000, 1001), is outside a minor's hours (1030)
// or has used up a minor's time for the day (1050), or stopped the real-name check (9002).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace host::platform {

struct PlayTimeConfig {
    std::string gameId;            // the application's client id
    bool usePlatformAccount = true;
    bool showSwitchAccount = true;
};

using PlayTimeCallback = std::function<void(int32_t code, const std::string& message)>;

class PlayTimeService {
public:
    virtual ~PlayTimeService() = default;
    virtual void Init(const PlayTimeConfig& config, PlayTimeCallback callback) = 0;
    // The start-up check for the signed-in player; the answer comes through the callback.
    virtual void StartUp(const std::string& openId, bool usePlatformAccount) = 0;
};

}  // namespace host::platform
