// The offline catch-up: the time away since the last stamp is fed into the goods, bounty,
// recruitment, competition and training timers, and the industries' offline income is offered
// through the hang-up pop-up. The next frames work the timers off.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Clock.h"
#include "host/Log.h"
#include "rules/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mg {

namespace {
constexpr double kHangupMinSeconds = 300.0;    // shorter absences are not worth a pop-up
constexpr double kHangupMaxSeconds = 43200.0;  // offline income stops after twelve hours
constexpr double kHangupIncomeShare = 0.2;     // offline industries run at a fifth of their speed
}  // namespace

void MainManager::OnlineGetFun() {
    // The stamp has whole seconds, so now is taken to the whole second too: a fraction left
    // over is measured by the next call instead of being counted twice.
    const host::DateTime now = host::DateTime::Parse(clock_.Now().ToString()).value_or(clock_.Now());
    double s = 0.0;
    host::DateTime latest = now;
    if (player_.Time) {
        if (const auto stamp = host::DateTime::Parse(*player_.Time)) {
            // A stamp in the future (clock set back, a new time zone) means no time away, and
            // the stamp stays where it is: putting the clock right later must not pay the
            // shift as time away.
            s = std::max(0.0, now.SecondsSince(*stamp));
            latest = std::max(latest, *stamp);
        }
    }
    // Measured once: a resume and a focus gain that come together must not pay twice.
    player_.Time = latest.ToString();

    const float seconds = static_cast<float>(s);
    player_.goodsTime += seconds;
    player_.offerTime += seconds;
    if (!player_.SoldierRecruitQueue.empty() && recruitCatchUp_) recruitCatchUp_(seconds);
    for (MouseMatchBase& match : player_.MouseMatchList) {
        if (match.isStart) match.totalTime += seconds;
    }
    for (auto& [slotId, slot] : player_.MouseTrainList) {
        if (slot.isTraining) slot.TrainTime += seconds;
    }
    HangUPReward(s);
    log_.Info("挂机时间" + NumberText(s) + "秒");
}

void MainManager::HangUPReward(double spanSeconds) {
    if (!(spanSeconds >= kHangupMinSeconds)) return;
    const double t = std::min(std::trunc(spanSeconds), kHangupMaxSeconds);
    const float e = static_cast<float>(t * kHangupIncomeShare);
    double sum = 0.0;
    for (auto& [id, industry] : player_.IndustryList) {
        if (!industry.isUnlock) continue;
        industry.time = 0.0f;
        // A broken row with no cycle would pay without end; it pays nothing instead.
        if (!(industry.Cycle > 0.0f)) continue;
        sum += std::ceil(e / industry.Cycle) * industry.Income.num;
    }
    const auto minutes = static_cast<int64_t>(std::trunc(spanSeconds / 60.0));
    OfferHangup(minutes, records_.NewItem(ids::kMoney, sum));
}

void MainManager::BindTimedSessionSteps() {
    steps_.Bind(NewPlayerStep::Offers, [this] { BuildOffers(); });
    steps_.Bind(OnlineStep::OfflineCatchUp, [this] { OnlineGetFun(); });
}

}  // namespace mg
