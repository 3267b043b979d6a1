/*
 * Builds the headquarters' rows and figures from the config tables and the player record, and
 * passes recruit, team and training orders to MainManager once they are checked. No result is
 * cached, so a row is current only at the moment it is asked for. The bounds a chooser shows and
 * the checks of the orders come from the same functions, so both agree. The queue figures get
 * their elapsed time from the caller.
 */
#include "rules/HeadQuartersModel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mg {

namespace {
// Truncates toward zero, so 12.9 shows as 12.
int32_t Whole(float v) { return static_cast<int32_t>(std::trunc(v)); }
}  // namespace

HeadQuartersModel::HeadQuartersModel(MainManager& main) : main_(main) {}

// A kind without an unlock item is open from the start. Otherwise the item is only looked at, not
// spent, so the kind counts as open while some of it is held.
bool HeadQuartersModel::KindUnlocked(const std::optional<int32_t>& item) const {
    return !item || main_.ItemNum(*item) > 0.0;
}

std::vector<HeadQuartersModel::SoldierRow> HeadQuartersModel::Soldiers() const {
    std::vector<SoldierRow> open;
    std::vector<SoldierRow> locked;
    const PlayerData& player = main_.Player();
    for (const auto* row : main_.Tables().TbSoldierConfig().DataList()) {
        SoldierRow out;
        out.id = row->Id;
        out.name = row->Name;
        out.img = row->Img;
        out.unlocked = KindUnlocked(row->UnLockItem);
        if (!out.unlocked && row->UnLockItem_Ref) out.lockHint = "获得" + row->UnLockItem_Ref->Name + "解锁";
        // Only the money part is shown as the cost; other items of the cost still limit
        // MostAffordable.
        for (const auto& pair : row->CostItems) {
            if (pair->Id == ids::kMoney) out.cost += pair->Num;
        }
        // A kind without a player record keeps zeros in these fields.
        if (const SoldierBase* s = player.Soldiers.Find(row->Id)) {
            out.hp = Whole(s->Hp);
            out.atk = Whole(s->Atk);
            out.value = s->SoliderValue;
            out.recruitSeconds = s->Cd;
            out.reserve = s->Num;
            out.team = s->BattleNum;
        }
        (out.unlocked ? open : locked).push_back(std::move(out));
    }
    // Collecting two lists and joining them keeps the table order within each group.
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

std::vector<HeadQuartersModel::TrainRow> HeadQuartersModel::Trainings() const {
    std::vector<TrainRow> open;
    std::vector<TrainRow> locked;
    for (const auto* row : main_.Tables().TbSoldierTrainConfig().DataList()) {
        TrainRow out;
        out.id = row->Id;
        out.name = row->Name;
        out.desc = row->Desc;
        out.maxLevel = row->MaxLevel;
        out.unlocked = KindUnlocked(row->UnLockItem);
        if (!out.unlocked && row->UnLockItem_Ref) out.lockHint = "获得" + row->UnLockItem_Ref->Name + "解锁";
        if (const auto* train = main_.Player().SoldierTrain.Find(row->Id)) out.level = train->Level;
        const auto& values = row->Property->Values;
        // Levels count from 1 and the list from 0, so level 1 reads the first value. Level 0 and
        // levels past the end give 0.
        const auto at = [&values](int32_t level) {
            return level >= 1 && static_cast<size_t>(level) <= values.size() ? values[static_cast<size_t>(level) - 1] : 0.0f;
        };
        out.effect = at(out.level);
        out.nextEffect = at(out.level + 1);
        // The entry at index `level` pays for the step to level + 1: at level 2 it is the third
        // entry. At the top level, or when the list is too short, nextCost stays 0.
        if (out.level < out.maxLevel && static_cast<size_t>(out.level) < row->CostItems.size()) {
            out.nextCost = row->CostItems[static_cast<size_t>(out.level)]->Num;
        }
        (out.unlocked ? open : locked).push_back(std::move(out));
    }
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

std::vector<HeadQuartersModel::QueueRow> HeadQuartersModel::Queue() const {
    std::vector<QueueRow> out;
    for (const auto& item : main_.Player().SoldierRecruitQueue) {
        // A queued kind without a table row is still listed, with its id as the name.
        const auto* row = main_.Tables().TbSoldierConfig().GetOrDefault(item.id);
        out.push_back({item.id, row ? row->Name : std::to_string(item.id), item.num});
    }
    return out;
}

int32_t HeadQuartersModel::TeamAtk() const { return main_.Player().TeamAtk; }
int32_t HeadQuartersModel::TeamHp() const { return main_.Player().TeamHp; }
int32_t HeadQuartersModel::TeamValue() const { return main_.Player().SoldierValue; }
int32_t HeadQuartersModel::TeamValueMax() const { return main_.Player().SoldierValueMax; }

std::string HeadQuartersModel::TeamLine() const {
    return "队伍攻击 " + MathTools::GetAbbrevateNum(TeamAtk()) + "   生命 " + MathTools::GetAbbrevateNum(TeamHp()) + "   " +
           TeamText();
}

std::string HeadQuartersModel::TeamText() const {
    return "已上阵 " + std::to_string(TeamValue()) + "/" + std::to_string(TeamValueMax());
}

int32_t HeadQuartersModel::MostAffordable(int32_t id) const {
    const auto* row = main_.Tables().TbSoldierConfig().GetOrDefault(id);
    if (!row || !KindUnlocked(row->UnLockItem)) return 0;
    // Starting at the int32 maximum keeps the final cast in range. The scarcest item decides: 1000
    // held at 300 each allows 3, 50 held at 20 each allows 2, so the answer is 2.
    double most = std::numeric_limits<int32_t>::max();
    for (const auto& pair : row->CostItems) {
        if (pair->Num <= 0) continue;
        most = std::min(most, std::floor(main_.ItemNum(pair->Id) / static_cast<double>(pair->Num)));
    }
    return static_cast<int32_t>(std::max(0.0, most));
}

int32_t HeadQuartersModel::SuggestedRecruits(int32_t id) const {
    const int32_t most = MostAffordable(id);
    if (most <= 0) return 0;
    const SoldierBase* s = main_.Player().Soldiers.Find(id);
    // At least 1, because it divides below.
    const int32_t value = s != nullptr ? std::max(1, s->SoliderValue) : 1;
    const int32_t held = s != nullptr ? s->Num + s->BattleNum : 0;
    const int32_t wholeTeam = TeamValueMax() / value;
    // With 50 places, value 5 and 7 held, a whole team is 10, so 3 are suggested, or 2 if only 2
    // are affordable. The early return above keeps `most` at 1 or more, which clamp needs for its
    // bounds.
    return std::clamp(wholeTeam - held, 1, most);
}

int32_t HeadQuartersModel::MostIntoTeam(int32_t id) const {
    const SoldierBase* s = main_.Player().Soldiers.Find(id);
    if (!s || s->Num <= 0) return 0;
    const int32_t free = std::max(0, TeamValueMax() - TeamValue());
    // Division rounds down: 7 free places at value 3 take 2 soldiers. A kind that takes no places
    // is limited by its reserve alone.
    const int32_t byPlaces = s->SoliderValue > 0 ? free / s->SoliderValue : s->Num;
    return std::min(s->Num, byPlaces);
}

int32_t HeadQuartersModel::MostOutOfTeam(int32_t id) const {
    const SoldierBase* s = main_.Player().Soldiers.Find(id);
    return s ? std::max(0, s->BattleNum) : 0;
}

bool HeadQuartersModel::Recruit(int32_t id, int32_t count) {
    if (count <= 0) return false;
    const auto* row = main_.Tables().TbSoldierConfig().GetOrDefault(id);
    if (!row || !KindUnlocked(row->UnLockItem)) {
        Tip("尚未解锁");
        return false;
    }
    if (MostAffordable(id) < count) {
        // The refusal names money first; the general text is for when money would suffice and
        // another item is short.
        double money = 0.0;
        for (const auto& pair : row->CostItems) {
            if (pair->Id == ids::kMoney) money += pair->Num;
        }
        Tip(main_.ItemNum(ids::kMoney) < money * count ? "金币不足" : "招募所需物品不足");
        return false;
    }
    return main_.RecruitSoldier(id, count);
}

bool HeadQuartersModel::MoveToTeam(int32_t id, int32_t count) {
    if (count == 0) return false;
    if (count > 0 && count > MostIntoTeam(id)) {
        const SoldierBase* s = main_.Player().Soldiers.Find(id);
        // Enough in reserve means the team places were the limit; otherwise the reserve was.
        Tip(s && s->Num >= count ? "上阵人数已满" : "兵种储备不足");
        return false;
    }
    if (count < 0 && -count > MostOutOfTeam(id)) {
        Tip("上阵兵种不足");
        return false;
    }
    // Type 2 is the team move, and the sign of `count` gives its direction.
    main_.AddSoldier(id, count, 2);
    return true;
}

int32_t HeadQuartersModel::MostInTeam(int32_t id) const { return MostOutOfTeam(id) + MostIntoTeam(id); }

bool HeadQuartersModel::SetTeamCount(int32_t id, int32_t target) {
    const int32_t now = MostOutOfTeam(id);
    // With 4 in the team and room for 3 more, a target of 20 becomes 7 and moves 3. A target
    // already met returns false without a tip.
    const int32_t wanted = std::clamp(target, 0, MostInTeam(id));
    if (wanted == now) return false;
    return MoveToTeam(id, wanted - now);
}

bool HeadQuartersModel::LevelTraining(int32_t id) {
    const auto& row = main_.Tables().TbSoldierTrainConfig().Get(id);
    if (!KindUnlocked(row.UnLockItem)) {
        Tip("尚未解锁");
        return false;
    }
    const auto* train = main_.Player().SoldierTrain.Find(id);
    const int32_t level = train ? train->Level : 0;
    if (level >= row.MaxLevel) {
        Tip("已满级");
        return false;
    }
    // Lock and highest level were ruled out above, so a refusal here is put down to money.
    if (main_.BuySoldierTrainLevel(id)) return true;
    Tip("金币不足");
    return false;
}

float HeadQuartersModel::RecruitSpeed() const {
    // Charm 0 gives normal speed, 500 gives 1.5 times.
    return main_.PropertyNum(cfg::Property::Charm) / 1000.0f + 1.0f;
}

float HeadQuartersModel::HeadProgress(float elapsed) const {
    const auto& queue = main_.Player().SoldierRecruitQueue;
    if (queue.empty()) return 0.0f;
    const SoldierBase* s = main_.Player().Soldiers.Find(queue.front().id);
    if (!s || s->Cd <= 0.0f) return 0.0f;
    // `elapsed` already includes charm, so it compares directly with Cd: 5 of 20 seconds is 0.25.
    return std::clamp(elapsed / s->Cd, 0.0f, 1.0f);
}

float HeadQuartersModel::SecondsLeft(float elapsed) const {
    double work = 0.0;  // tick seconds still to run
    bool head = true;
    for (const auto& item : main_.Player().SoldierRecruitQueue) {
        const SoldierBase* s = main_.Player().Soldiers.Find(item.id);
        const double cd = s ? s->Cd : 0.0;
        work += cd * std::max(0, item.num);
        // Only the head has time behind it, capped at one soldier's worth.
        if (head) work -= std::min<double>(elapsed, cd);
        head = false;
    }
    // Dividing by the speed turns tick seconds into real ones. Three at 10 seconds with 4 elapsed,
    // then two at 5, leave 36; at speed 1.5 that is 24.
    return static_cast<float>(std::max(0.0, work) / RecruitSpeed());
}

void HeadQuartersModel::Tip(const std::string& text) const { main_.Presenter().ShowTip(text); }

}  // namespace mg
