#include "rules/DailyManager.h"

#include "host/Clock.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "state/PlayerData.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace mg {

namespace {
constexpr int kResetHour = 5;
constexpr double kCheckEverySeconds = 5.0;
constexpr int kSecondsPerDay = 86400;
}  // namespace

DailyManager::DailyManager(MainManager& main) : main_(main) {}

int DailyManager::YearOfLastReset(const PlayerData& player) const {
    if (lastResetYear_ != 0) return lastResetYear_;
    const int last = player.lastDayOfYear;
    const auto stamp = player.Time ? host::DateTime::Parse(*player.Time) : std::nullopt;
    if (last < 1 || !stamp) return 0;
    // The last reset lies at or before the stamp (the latest moment the game has seen), so a
    // day of the year past the stamp's belongs to the year before it.
    return last <= stamp->DayOfYear() ? stamp->Year() : stamp->Year() - 1;
}

void DailyManager::CheckRefresh() {
    const host::DateTime now = main_.Clock().Now();
    const int today = now.DayOfYear();
    PlayerData& player = main_.Player();
    const int last = player.lastDayOfYear;
    if (today == last) return;
    int64_t days = int64_t{today} - last;
    if (const int year = YearOfLastReset(player); year != 0) {
        // Days between the dates themselves. The year turns only when the last reset's year
        // is below the current one: a day of the year below the last reset's in the same
        // year is a clock set back, which starts no new day.
        const host::DateTime lastDate = host::DateTime::FromCivil(year, 1, 1).AddSeconds(double(last - 1) * kSecondsPerDay);
        const host::DateTime todayDate = host::DateTime::FromCivil(now.Year(), now.Month(), now.Day());
        days = (todayDate.Millis() - lastDate.Millis()) / (int64_t{kSecondsPerDay} * 1000);
    } else if (today < last) {
        // Nothing tells the year of the last reset: the year has turned since.
        const int previousYear = now.Year() - 1;
        days += previousYear % 4 == 0 ? 366 : 365;
    }
    if (days <= 0) return;
    if (days >= 2 || now.Hour() >= kResetHour) {
        player.lastDayOfYear = today;
        lastResetYear_ = now.Year();
        RefreshData();
    }
}

void DailyManager::RefreshData() {
    PlayerData& player = main_.Player();
    main_.Log().Info("每日刷新");
    main_.Log().Info("刷新悬赏");
    main_.BuildOffers();
    player.CurrentOfferCompleteValue = 0;
    if (resetDayTask_) resetDayTask_();
    if (resetShop_) resetShop_();
    player.CurrentMouseMatchValue = 0;
    player.CurrentADValue = 0;
    player.FreeOfferCompleteValue = 0;
    player.FreeMouseMatchValue = 0;
    player.FreeOfferRefreshValue = 0;
    player.CurrentWork = 0;
}

void DailyManager::Start() {
    lastCheckTime = static_cast<float>(main_.Clock().RealtimeSinceStartup());
    CheckRefresh();
}

void DailyManager::Update() {
    const double now = main_.Clock().RealtimeSinceStartup();
    if (now - lastCheckTime <= kCheckEverySeconds) return;
    lastCheckTime = static_cast<float>(now);
    CheckRefresh();
}

void DailyManager::OnResume() { CheckRefresh(); }

}  // namespace mg
