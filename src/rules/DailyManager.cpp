#include "rules/DailyManager.h"

#include "host/Clock.h"
#include "host/Log.h"
#include "rules/MainManager.h"

#include <stdexcept>

namespace mg {

namespace {
constexpr int kResetHour = 5;
constexpr double kCheckEverySeconds = 5.0;
}  // namespace

DailyManager::DailyManager(MainManager& main) : main_(main) {}

void DailyManager::CheckRefresh() {
    const host::DateTime now = main_.Clock().Now();
    const int today = now.DayOfYear();
    PlayerData& player = main_.Player();
    const int last = player.lastDayOfYear;
    if (today == last) return;
    int days = today - last;
    if (today < last) {
        // The year has turned since the last reset.
        const int previousYear = now.Year() - 1;
        days += previousYear % 4 == 0 ? 366 : 365;
    }
    if (days >= 2 || now.Hour() >= kResetHour) {
        player.lastDayOfYear = today;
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
