/*
 * Advances the game's timers by the frame's seconds and fires whatever has come due. Init must
 * supply the player first; Tick then runs the parts in a fixed order, each adding to timers kept
 * in the player's data, while recruitment progress is kept in this object. Payouts, price drifts
 * and new soldiers go through MainManager. Its item event in turn calls UpRootViewUpdate, which
 * rebuilds the resource bar's texts.
 */
#include "rules/GamerManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
constexpr int32_t kADTrainFromLevel = ids::kMouseUnlockLevel;  // the video training opens after this level
constexpr int64_t kMostDriftsAtOnce = 1000;  // goods drifts worked off in one frame
}  // namespace

// The three callbacks capture this, so the object must stay at one address, which the deleted copy
// operations ensure. The catch-up adds its seconds as given, without the charm bonus that
// TickRecruitment applies.
GamerManager::GamerManager(MainManager& main) : main_(main) {
    itemSubscription_ = main_.ItemEvent.Subscribe([this] { UpRootViewUpdate(); });
    main_.SetRecruitCatchUp([this](float seconds) { RecruitTime += seconds; });
    main_.SetRecruitClock([this] { return RecruitTime; });
}

GamerManager::~GamerManager() {
    // Replaces the callbacks with empty ones so that MainManager cannot call into a destroyed
    // object. This also means MainManager has to outlive this one.
    main_.SetRecruitCatchUp({});
    main_.SetRecruitClock({});
}

void GamerManager::Init() {
    player = &main_.Player();
    UpRootViewUpdate();
}

void GamerManager::UpRootViewUpdate() {
    moneyText_ = MathTools::GetAbbrevateNum(main_.ItemNum(ids::kMoney));
    diamondText_ = MathTools::GetAbbrevateNum(main_.ItemNum(ids::kDiamond));
    fameText_ = MathTools::GetAbbrevateNum(main_.ItemNum(ids::kFame));
}

void GamerManager::Tick(float dt) {
    if (player == nullptr) return;
    TickGoods(dt);
    TickADTrainCharge(dt);
    TickOffers(dt);
    TickMouseTrains(dt);
    TickMouseMatches(dt);
    TickIndustries(dt);
    TickRecruitment(dt);
}

void GamerManager::TickGoods(float dt) {
    const int32_t period = main_.Tables().TbCommonConst().TradeRefreshTime();
    player->goodsTime += dt;
    // A period of zero or less switches the drift off and keeps the division below from dividing
    // by zero.
    if (period <= 0 || player->goodsTime < static_cast<float>(period)) return;
    // Every whole period since the last drift is worked off now, also after a long absence.
    const int64_t periods = MathTools::SaturatedInt64(player->goodsTime / static_cast<float>(period));
    // A year away is a quarter of a million periods. Long before the cap each price has
    // wandered all over its band, so further drifts change nothing one could see but would
    // cost many frames.
    const int64_t times = std::min(periods, kMostDriftsAtOnce);
    // One line for the lot.
    main_.Log().Info(times == 1 ? std::string("刷新货物") : "刷新货物×" + std::to_string(times));
    main_.DriftAllGoods(times);
    // The remainder drops all elapsed periods, including those beyond the cap: with a period of
    // 60, a timer at 150 gives two drifts and goes back to 30. It runs after the drift, and
    // GoodsMarketModel::SecondsToRefresh allows for a timer not yet wound back.
    player->goodsTime = std::fmod(player->goodsTime, static_cast<float>(period));
}

void GamerManager::TickADTrainCharge(float dt) {
    if (player->CurrentLevelID < kADTrainFromLevel) return;
    const auto& mouse = main_.Tables().TbMouseConst();
    const auto charge = static_cast<float>(mouse.APMouseTarinChargeTime());
    player->MouseADTrainTime += dt;
    // Grants at most one charge per tick and keeps the surplus: with a charge time of 100, a timer
    // at 250 falls to 150 and the next tick grants another. At the maximum the count stays put
    // while the timer goes on cycling.
    if (player->MouseADTrainTime >= charge) {
        player->MouseADTrainNum = std::min(player->MouseADTrainNum + 1, mouse.APMouseTarinCountMax());
        player->MouseADTrainTime -= charge;
    }
}

void GamerManager::TickOffers(float dt) {
    const int32_t period = main_.Tables().TbCommonConst().OfferRefreshTime();
    player->offerTime += dt;
    if (period <= 0 || player->offerTime < static_cast<float>(period)) return;
    main_.Log().Info("刷新悬赏");
    main_.BuildOffers();
    // One rebuild covers any number of elapsed periods; only the part of the unfinished period is
    // kept, so 250 at a period of 100 leaves 50.
    player->offerTime = std::fmod(player->offerTime, static_cast<float>(period));
}

void GamerManager::TickMouseTrains(float dt) {
    const auto trainTime = static_cast<float>(main_.Tables().TbMouseConst().MouseTarinTime());
    // By index: finishing a training may change the slots.
    for (size_t i = 0; i < player->MouseTrainList.size(); ++i) {
        auto& [slotId, slot] = *(player->MouseTrainList.begin() + static_cast<std::ptrdiff_t>(i));
        if (!slot.isTraining) continue;
        slot.TrainTime += dt;
        // The time is not reset here, so the handler is called again each tick until the slot
        // stops training. The slot reference is not used after the call, because the handler may
        // change the list.
        if (slot.TrainTime >= trainTime && trainingDone_) trainingDone_(slotId);
    }
}

void GamerManager::TickMouseMatches(float dt) {
    for (MouseMatchBase& match : player->MouseMatchList) {
        if (!match.isStart) continue;
        match.totalTime += dt;
        if (match.Time <= match.totalTime) {
            // Both flags are set before the event fires, so listeners already see the match as
            // finished.
            match.isStart = false;
            match.isComplete = true;
            main_.MouseMatchEvent.Invoke();
        }
    }
}

void GamerManager::TickIndustries(float dt) {
    int64_t earned = 0;
    // By index: a payout may unlock (and so add) another industry.
    for (size_t i = 0; i < player->IndustryList.size(); ++i) {
        IndustryBase& industry = (player->IndustryList.begin() + static_cast<std::ptrdiff_t>(i))->second;
        if (!industry.isUnlock) continue;
        industry.time += dt;
        if (industry.Cycle <= industry.time) {
            // Restarting from zero before the payout means one payout per industry per tick, with
            // any surplus time dropped. It also means the reference is no longer needed once
            // GetReward may have added to the list.
            industry.time = 0.0f;
            earned = MathTools::SaturatedAdd(earned, main_.GetReward(industry));
        }
    }
    // The tick's payouts are summed, saturating instead of overflowing, so that several industries
    // finishing together show one message.
    if (earned != 0) main_.Presenter().ShowMoney("+" + std::to_string(earned));
}

void GamerManager::TickRecruitment(float dt) {
    if (!player->isRecruiting) return;
    auto& queue = player->SoldierRecruitQueue;
    if (queue.empty()) {
        player->isRecruiting = false;
        RecruitTime = 0.0f;
        return;
    }
    const float charm = main_.PropertyNum(cfg::Property::Charm);
    // Charm speeds up the clock instead of shortening the wait: at 500 each second counts as 1.5.
    RecruitTime += dt * (charm / 1000.0f + 1.0f);
    const int32_t id = queue.front().id;
    const float cd = player->GetSoldier(id).Cd;
    if (RecruitTime < cd) return;
    main_.Log().Info("剩余招募数量：" + std::to_string(queue.front().num));
    // The surplus carries over, one soldier per tick: with a wait of 10, a clock at 25 drops to 15
    // and the next tick delivers another.
    RecruitTime -= cd;
    queue.front().num -= 1;
    // Decided before AddSoldier runs, so removing the finished entry does not depend on what that
    // call does to the queue.
    const bool headDone = queue.front().num <= 0;
    main_.AddSoldier(id, 1, 1);
    if (headDone) main_.RemoveSoldierRecruit();
}

}  // namespace mg
