/*
 * Feeds the offer list to the screen and handles fighting and refreshing offers. Free fights and
 * refreshes go through OfferRules; the paid forms play a video and act in its callback. That
 * callback holds a weak token and tests it before touching this object, which may be gone by then.
 * The battle itself is opened by the launch function passed to the constructor, and its result
 * decides whether a free fight is counted.
 */
#include "rules/OfferPanelModel.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "rules/OfferRules.h"
#include "rules/RewardedVideo.h"

#include <algorithm>
#include <string>

namespace mg {

OfferPanelModel::OfferPanelModel(MainManager& main, RewardedVideo& video, Launch launch)
    : main_(main), video_(video), launch_(std::move(launch)) {}

int OfferPanelModel::Count() const { return static_cast<int>(main_.Player().OfferList.size()); }

OfferRowView OfferPanelModel::Row(int index) const {
    const cfg::Tables& tables = main_.Tables();
    // The index must lie within Count(); at() throws for anything else.
    const OfferBase& offer = main_.Player().OfferList.at(static_cast<size_t>(index));
    OfferRowView view;
    view.id = offer.Id;
    view.completed = offer.isCompleted;
    if (const auto* row = tables.TbOfferConfig().GetOrDefault(offer.Id)) {
        view.name = row->Name;
        view.stars = row->DifficultyStar;
        for (const auto& pair : row->Reward) view.reward.emplace_back(pair->Id, pair->Num);
    } else {
        // An offer without a table row is still listed under its id, with the default stars and no
        // reward.
        view.name = std::to_string(offer.Id);
    }
    for (const SoldierPair& pair : offer.soldiers) {
        const auto* soldier = tables.TbSoldierConfig().GetOrDefault(pair.Id);
        view.enemies.push_back({pair.Id, soldier != nullptr ? soldier->Name : std::to_string(pair.Id), pair.Num});
    }
    return view;
}

bool OfferPanelModel::FightIsFree() const { return OfferRules(main_).IsFightFree(); }

int OfferPanelModel::FreeFightsLeft() const {
    const int32_t allowed = MathTools::SaturatedInt32(main_.PropertyNum(cfg::Property::OfferCompleteValue));
    // The day's use may exceed the allowance if the attribute drops: 3 allowed and 5 used shows 0,
    // not -2.
    return std::max(0, allowed - main_.Player().FreeOfferCompleteValue);
}

std::string OfferPanelModel::FightText() const {
    if (!FightIsFree()) return "看视频挑战";
    const int32_t allowed = MathTools::SaturatedInt32(main_.PropertyNum(cfg::Property::OfferCompleteValue));
    return "免费挑战 " + std::to_string(FreeFightsLeft()) + "/" + std::to_string(allowed);
}

// Checks the index and completion again even though Fight already did, because the list may have
// been refreshed or the offer finished while a video played.
bool OfferPanelModel::Launched(int index) {
    if (index < 0 || index >= Count()) return false;
    if (main_.Player().OfferList[static_cast<size_t>(index)].isCompleted) return false;
    main_.Log().Info("挑战悬赏" + std::to_string(index));
    // An empty launch function counts as a battle that did not open.
    return launch_ && launch_(index);
}

bool OfferPanelModel::Fight(int index) {
    // Refused before any video is shown, so the player does not watch one for an offer that cannot
    // be fought.
    if (index < 0 || index >= Count() || main_.Player().OfferList[static_cast<size_t>(index)].isCompleted) return false;
    if (FightIsFree()) {
        // Counted only once the battle is really open: a fight that could not start costs nothing.
        if (!Launched(index)) return false;
        OfferRules(main_).UseFreeFight();
        return true;
    }
    std::weak_ptr<bool> alive = alive_;
    // The index is captured, not the offer, so the fight goes to whatever offer holds that
    // position when the video ends. No free fight is used up on this path.
    WatchVideo(video_, main_.Presenter(), cfg::AdScenario::OfferRefresh, [this, alive, index] {
        if (alive.expired()) return;
        Launched(index);
    });
    // True here means the video was requested; whether the battle opens is known only later, in
    // the callback.
    return true;
}

bool OfferPanelModel::RefreshIsFree() const { return OfferRules(main_).IsRefreshFree(); }

std::string OfferPanelModel::RefreshText() const { return OfferRules(main_).RefreshText(); }

bool OfferPanelModel::FreeRefresh() { return OfferRules(main_).FreeRefresh(); }

void OfferPanelModel::VideoRefresh() {
    std::weak_ptr<bool> alive = alive_;
    WatchVideo(video_, main_.Presenter(), cfg::AdScenario::OfferRefresh, [this, alive] {
        if (alive.expired()) return;
        // The tip appears only when the rebuild reports success.
        if (main_.BuildOffers()) main_.Presenter().ShowTip("悬赏已刷新！");
    });
}

double OfferPanelModel::SecondsToRebuild() const {
    // offerTime is time passed since the count began, so 200 of 600 seconds leaves 400, and a late
    // rebuild shows 0.
    const int32_t period = main_.Tables().TbCommonConst().OfferRefreshTime();
    return std::max(0.0, static_cast<double>(period) - static_cast<double>(main_.Player().offerTime));
}

}  // namespace mg
