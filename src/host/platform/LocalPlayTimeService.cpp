/*
 * Applies play-time rules on this machine and tells the game its verdict through a callback.
 * StartUp just marks a check as due; the next Update answers it, and later Updates count a minor's
 * time and report again when the verdict changes. The seconds played belong to one calendar day
 * and are kept in the store, so a restart does not reset them.
 */
#include "host/platform/LocalPlayTimeService.h"

#include "host/Clock.h"
#include "host/Log.h"
#include "host/platform/PlatformStore.h"

#include <charconv>
#include <cstdio>

namespace host::platform {

namespace {

std::string DayOf(const DateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year(), t.Month(), t.Day());
    return text;
}

const char* MessageOf(int32_t code) {
    switch (code) {
        case LocalPlayTimeService::kAllowed: return "允许游戏";
        case LocalPlayTimeService::kOutsideHours: return "未成年人当前时段不可游戏";
        case LocalPlayTimeService::kTimeUsedUp: return "未成年人今日游戏时长已用完";
        case LocalPlayTimeService::kVerificationStopped: return "玩家中止了实名认证";
        default: return "";
    }
}

}  // namespace

LocalPlayTimeService::LocalPlayTimeService(PlayTimeRules rules, const Clock& clock, PlatformStore& store, Log& log)
    : rules_(rules), clock_(clock), store_(store), log_(log) {}

void LocalPlayTimeService::Init(const PlayTimeConfig& config, PlayTimeCallback callback) {
    callback_ = std::move(callback);
    log_.Info(std::string("本地防沉迷服务已启动，") + (rules_.minor ? "未成年人规则" : "成年账号") +
              (config.gameId.empty() ? "，没有游戏标识" : ""));
}

void LocalPlayTimeService::StartUp(const std::string&, bool) {
    // Answered at the next frame, as the real service answers later.
    checkDue_ = true;
}

// Does nothing while the day is unchanged. On a new day the count restarts at zero, or goes on
// from the stored seconds if they were written today; text that is not wholly a number of at least
// 0 is ignored.
void LocalPlayTimeService::RollDay() {
    const std::string today = DayOf(clock_.Now());
    if (today == day_) return;
    day_ = today;
    playedSeconds_ = 0.0;
    if (store_.Get(kDayKey) == today) {
        const std::string kept = store_.Get(kSecondsKey);
        double seconds = 0.0;
        const auto [p, ec] = std::from_chars(kept.data(), kept.data() + kept.size(), seconds);
        if (ec == std::errc() && p == kept.data() + kept.size() && seconds >= 0.0) playedSeconds_ = seconds;
    }
    // No real minute equals -1, so the next Keep writes at once.
    keptMinute_ = -1;
}

void LocalPlayTimeService::Keep() {
    // Written once a minute of play, so a restart goes on from about where it stopped.
    const auto minute = int64_t(playedSeconds_ / 60.0);
    if (minute == keptMinute_) return;
    keptMinute_ = minute;
    store_.Set(kDayKey, day_);
    store_.Set(kSecondsKey, std::to_string(int64_t(playedSeconds_)));
}

int32_t LocalPlayTimeService::Verdict() const {
    if (!rules_.minor) return kAllowed;
    const int hour = clock_.Now().Hour();
    // The end hour is excluded: from 20 to 21 allows 20:00 to 20:59.
    if (hour < rules_.allowedFromHour || hour >= rules_.allowedToHour) return kOutsideHours;
    if (playedSeconds_ >= rules_.minutesPerDay * 60.0) return kTimeUsedUp;
    return kAllowed;
}

void LocalPlayTimeService::Report(int32_t code) {
    lastCode_ = code;
    if (callback_) callback_(code, MessageOf(code));
}

void LocalPlayTimeService::Update(double dt) {
    if (checkDue_) {
        checkDue_ = false;
        if (rules_.stopsVerification) {
            Report(kVerificationStopped);
            return;
        }
        RollDay();
        watching_ = true;
        Report(Verdict());
        return;
    }
    if (!watching_ || !rules_.minor) return;
    RollDay();
    // Time counts just while play is allowed.
    if (lastCode_ == kAllowed && dt > 0.0) {
        playedSeconds_ += dt;
        Keep();
    }
    const int32_t now = Verdict();
    // The callback hears changes, not every frame.
    if (now != lastCode_) Report(now);
}

}  // namespace host::platform
