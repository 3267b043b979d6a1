// The desktop's stand-in for the play-time (anti-addiction) service. An adult is allowed at
// once (500). Under a minor's rules the check answers 1030 outside the allowed hours, 1050
// when the day's minutes are used up, else 500; while the game runs it counts the minor's play
// time (frames only, not time away) and reports 1030 or 1050 the moment the clock leaves the
// hours or the minutes run out, and 500 again once play is allowed again (a new day). The
// day's play time is kept in the device store. A stopped real-name check answers 9002.
#pragma once

#include "host/DateTime.h"
#include "host/platform/PlatformSettings.h"
#include "host/platform/PlayTimeService.h"

#include <optional>

namespace host {
class Clock;
class Log;
}  // namespace host

namespace host::platform {

class PlatformStore;

class LocalPlayTimeService final : public PlayTimeService {
public:
    static constexpr int32_t kAllowed = 500;
    static constexpr int32_t kOutsideHours = 1030;
    static constexpr int32_t kTimeUsedUp = 1050;
    static constexpr int32_t kVerificationStopped = 9002;
    static constexpr const char* kDayKey = "PlayTime.Day";
    static constexpr const char* kSecondsKey = "PlayTime.Seconds";

    LocalPlayTimeService(PlayTimeRules rules, const Clock& clock, PlatformStore& store, Log& log);

    void Init(const PlayTimeConfig& config, PlayTimeCallback callback) override;
    void StartUp(const std::string& openId, bool usePlatformAccount) override;

    // One frame of `dt` seconds of play: answers a pending check and watches a minor's limits.
    void Update(double dt);
    // A minor's play time today, in seconds.
    double PlayedToday() const { return playedSeconds_; }

private:
    int32_t Verdict() const;
    void Report(int32_t code);
    void RollDay();
    void Keep();

    PlayTimeRules rules_;
    const Clock& clock_;
    PlatformStore& store_;
    Log& log_;
    PlayTimeCallback callback_;
    bool checkDue_ = false;
    bool watching_ = false;
    std::optional<int32_t> lastCode_;
    std::string day_;
    double playedSeconds_ = 0.0;
    int64_t keptMinute_ = -1;
};

}  // namespace host::platform
