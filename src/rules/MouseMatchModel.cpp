/*
 * Serves the competition tab: it joins each slot of the player's match list with its table row for
 * display, and checks the player's actions before handing them to MainManager. Changes to the
 * player's data are made by MainManager's methods, and the actions that go through ask for a save
 * afterwards. Slots are addressed by index, and SlotAt throws for an index outside the list.
 * Refresh is the one action that finishes later, in a video callback, so it checks its slot again
 * there.
 */
#include "rules/MouseMatchModel.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/RewardedVideo.h"

#include <algorithm>
#include <stdexcept>

namespace mg {

namespace {
constexpr size_t kDemandsShown = 2;

// An attribute the mouse lacks counts as 0 and so fails any positive demand.
int32_t ValueOf(const MouseBase& mouse, cfg::mouse::MouseProperty type) {
    const mg::MouseProperty* p = mouse.Propertys.Find(type);
    return p ? p->Value : 0;
}

// The factor scales each demand: 1 is the bar for entering, 2 the bar for adding to the doubling
// rate, so a demand of 40 then asks for 80. A row without demands accepts every mouse.
bool Meets(const MouseBase& mouse, const cfg::mouse::MouseMatchConfig& row, int32_t times) {
    return std::all_of(row.PropertyDemandList.begin(), row.PropertyDemandList.end(),
                       [&](const auto& d) { return ValueOf(mouse, d->MouseProperty) >= times * d->Num; });
}

const MouseMatchBase& SlotAt(const PlayerData& player, int index) {
    if (index < 0 || static_cast<size_t>(index) >= player.MouseMatchList.size()) {
        throw std::out_of_range("competition tab: no slot " + std::to_string(index));
    }
    // This refers into the player's own list, so it must not be kept across a call that may change
    // the list.
    return player.MouseMatchList[static_cast<size_t>(index)];
}
}  // namespace

MouseMatchModel::Match MouseMatchModel::MatchAt(int index) const {
    const MouseMatchBase& slot = SlotAt(main_.Player(), index);
    const auto& tables = main_.Tables();
    const auto& row = tables.TbMouseMatchConfig().Get(slot.matchId);
    Match m;
    m.index = index;
    m.matchId = slot.matchId;
    m.name = row.Name;
    m.des = row.Des;
    m.stars = row.DifficultyStar;
    m.mouseNum = row.MouseNum;
    // Only the text is cut to kDemandsShown; Meets tests the row's whole list.
    for (size_t i = 0; i < row.PropertyDemandList.size() && i < kDemandsShown; ++i) {
        const auto& d = *row.PropertyDemandList[i];
        const auto* name = tables.TbMousePropertyConfig().GetOrDefault(d.MouseProperty);
        m.demands.push_back((name ? name->Name : std::string("属性")) + " ≥ " + std::to_string(d.Num));
    }
    for (const auto& r : row.Reward) m.rewards.push_back({r->Id, r->Num});
    m.entered = slot.mouseBases;
    m.doubleRate = slot.DoubleRate;
    // Completion is tested first, so a slot with both flags set shows as Complete.
    m.state = slot.isComplete ? State::Complete : slot.isStart ? State::Running : State::Open;
    m.length = slot.Time;
    // The offline catch-up adds a whole absence to totalTime, which can pass the match's length; a
    // 600-second match with 4000 seconds on it shows 0 left.
    m.secondsLeft = std::max(0.0, double(slot.Time) - double(slot.totalTime));
    // An UnlockId of 0 stands for no follow-up match. The text also stays empty when the id has no
    // row.
    if (row.UnlockId != 0) {
        const auto* next = tables.TbMouseMatchConfig().GetOrDefault(row.UnlockId);
        const auto& pool = main_.Player().MouseMatchPool;
        const bool open = std::find(pool.begin(), pool.end(), row.UnlockId) != pool.end();
        if (next) m.unlockText = (open ? "已解锁：" : "翻倍获胜解锁：") + next->Name;
    }
    return m;
}

std::vector<MouseMatchModel::Match> MouseMatchModel::Matches() const {
    std::vector<Match> out;
    for (size_t i = 0; i < main_.Player().MouseMatchList.size(); ++i) out.push_back(MatchAt(int(i)));
    return out;
}

std::vector<MouseMatchModel::Entrant> MouseMatchModel::Entrants(int index) const {
    const MouseMatchBase& slot = SlotAt(main_.Player(), index);
    const auto& row = main_.Tables().TbMouseMatchConfig().Get(slot.matchId);
    std::vector<Entrant> out;
    for (const auto& [id, mouse] : main_.Player().MouseList) {
        // A MatchId of 0 or more means the mouse already stands in a slot; free mice carry -1.
        if (mouse.MatchId >= 0 || !Meets(mouse, row, 1)) continue;
        Entrant e;
        e.mouse = roster_.RowOf(mouse);
        // Integer division: a match for 3 mice gives 33 for each strong mouse. The MouseNum test
        // also keeps a row with 0 from dividing by zero.
        e.addsRate = (row.MouseNum > 0 && Meets(mouse, row, 2)) ? 100 / row.MouseNum : 0;
        out.push_back(std::move(e));
    }
    // Mice that raise the rate come first, then higher stars, then higher levels. The sort is
    // stable, so full ties keep the order of MouseList.
    std::stable_sort(out.begin(), out.end(), [](const Entrant& a, const Entrant& b) {
        if (a.addsRate != b.addsRate) return a.addsRate > b.addsRate;
        if (a.mouse.star != b.mouse.star) return a.mouse.star > b.mouse.star;
        return a.mouse.level > b.mouse.level;
    });
    return out;
}

int MouseMatchModel::ShortOfDemands(int index) const {
    const MouseMatchBase& slot = SlotAt(main_.Player(), index);
    const auto& row = main_.Tables().TbMouseMatchConfig().Get(slot.matchId);
    int n = 0;
    for (const auto& [id, mouse] : main_.Player().MouseList) {
        // Counts just the free mice that Entrants leaves out for their attributes; mice already in
        // a slot are not counted.
        if (mouse.MatchId < 0 && !Meets(mouse, row, 1)) ++n;
    }
    return n;
}

int MouseMatchModel::StartsAllowed() const { return static_cast<int>(main_.PropertyNum(cfg::Property::MouseMatchValue)); }
int MouseMatchModel::StartsUsed() const { return main_.Player().CurrentMouseMatchValue; }

void MouseMatchModel::Enter(int index, int32_t id) {
    // An id that is not in the list gives null and is not refused here; it goes on to
    // AddMouseMatch if the slot is open.
    const MouseBase* mouse = main_.Player().MouseList.Find(id);
    if (mouse && mouse->MatchId >= 0) {
        // The rules would let a mouse stand in two slots; the tab offers only free mice.
        main_.Log().Info("斗鼠" + std::to_string(id) + "已在赛事" + std::to_string(mouse->MatchId));
        return;
    }
    if (SlotAt(main_.Player(), index).isStart || SlotAt(main_.Player(), index).isComplete) {
        main_.Log().Info("赛事已开启  index:" + std::to_string(index));
        return;
    }
    main_.AddMouseMatch(index, id);
    main_.RequestSave();
}

void MouseMatchModel::TakeOut(int index, int32_t id) {
    main_.RemoveMouseMatch(index, id);
    main_.RequestSave();
}

bool MouseMatchModel::Start(int index) {
    // The view is taken once and the checks run from state to entrants to daily starts, so the
    // player is told of one obstacle at a time. A slot that is not open is refused without a tip.
    const Match m = MatchAt(index);
    if (m.state != State::Open) return false;
    if (static_cast<int>(m.entered.size()) < m.mouseNum) {
        main_.Presenter().ShowTip("参赛斗鼠未满，还需" + std::to_string(m.mouseNum - int(m.entered.size())) + "只");
        return false;
    }
    if (StartsUsed() >= StartsAllowed()) {
        main_.Presenter().ShowTip("今日比赛次数已用完，明天再来吧");
        return false;
    }
    main_.StartMouseMatch(index);
    main_.RequestSave();
    return true;
}

void MouseMatchModel::Collect(int index) {
    const MouseMatchBase& slot = SlotAt(main_.Player(), index);
    if (!slot.isComplete) {
        main_.CompleteMouseMatch(index);  // refused: the rules log why
        return;
    }
    // The row is fetched while the slot still names this match; the slot is not read again after
    // the collection.
    const auto& row = main_.Tables().TbMouseMatchConfig().Get(slot.matchId);
    // The rules decide the doubling inside the collection; the first reward shows it.
    const int32_t firstId = row.Reward.empty() ? 0 : row.Reward.front()->Id;
    // The balance and the pool size must be noted before CompleteMouseMatch, as the comparison
    // afterwards is how this method learns the outcome.
    const double before = firstId ? main_.ItemNum(firstId) : 0.0;
    const size_t poolBefore = main_.Player().MouseMatchPool.size();
    main_.CompleteMouseMatch(index);
    main_.RequestSave();
    // With a first reward of 100, a balance going from 500 to 700 gains 200 and counts as doubled;
    // 600 does not. Without a first reward there is no tip.
    const bool doubled = firstId && main_.ItemNum(firstId) - before >= 2.0 * row.Reward.front()->Num;
    if (!doubled) return;
    std::string tip = "翻倍获胜！奖励翻倍";
    // The pool grew during the collection, so the doubled win also opened a new match.
    if (main_.Player().MouseMatchPool.size() > poolBefore) {
        const auto* next = main_.Tables().TbMouseMatchConfig().GetOrDefault(row.UnlockId);
        if (next) tip += "，解锁新赛事：" + next->Name;
    }
    main_.Presenter().ShowTip(tip);
}

void MouseMatchModel::Refresh(int index) {
    // Copied by value so the callback can tell whether the slot still holds the match the player
    // wanted replaced.
    const int32_t matchId = SlotAt(main_.Player(), index).matchId;
    WatchVideo(video_, main_.Presenter(), cfg::AdScenario::MouseMatchRefresh,
               [this, index, matchId, alive = std::weak_ptr<int>(alive_)] {
                   // Must come before any use of this: the model may be gone by the time the video
                   // ends, and the weak pointer can tell without keeping it alive.
                   if (alive.expired()) return;
                   const auto& list = main_.Player().MouseMatchList;
                   // The row may have moved on while the video played.
                   if (index < 0 || size_t(index) >= list.size()) return;
                   const MouseMatchBase& slot = list[size_t(index)];
                   // A match that was swapped, started or completed in the meantime is left as it
                   // is, so a late callback cannot wipe its progress.
                   if (slot.matchId != matchId || slot.isStart || slot.isComplete) return;
                   main_.ResetMouseMatch(index);
                   main_.RequestSave();
               });
}

}  // namespace mg
