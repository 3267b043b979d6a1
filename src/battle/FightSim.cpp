// The turn loop and the damage walk of the battle.
#include "battle/FightSim.h"

#include <algorithm>
#include <string>

#include "battle/FightMath.h"
#include "host/Log.h"
#include "host/Random.h"

namespace mg {

using fight::AddSat;
using fight::SubSat;
using fight::TruncToInt;

// Mate lists and value lists are filled in the same pass, so index i means the same group in both.
// GetDamage relies on this, which is why a dead group stays in its list with num 0 instead of
// being erased. The random source and the log are kept by reference and must outlive the fight.
FightSim::FightSim(const FightInput& input, host::Random& random, host::Log& log) : random_(random), log_(log) {
    state_.fightType = input.fightType;
    state_.index_ = input.index;
    state_.m_hp = input.m_hp;
    state_.m_attack = input.m_attack;
    state_.e_hp = input.e_hp;
    state_.e_attack = input.e_attack;
    for (const FightGroup& g : input.playerGroups) {
        state_.m_mateList.push_back(FightBase{g.id, g.num});
        m_values_.push_back(SoldierValue{g.atk, g.hp});
    }
    for (const FightGroup& g : input.enemyGroups) {
        state_.e_mateList.push_back(FightBase{g.id, g.num});
        e_values_.push_back(SoldierValue{g.atk, g.hp});
    }
}

void FightSim::Update(float dt) {
    FightState& s = state_;
    elapsed_ += dt;
    if (s.ShowFinish) {
        s.waitTime += dt;
        if (s.waitTime < kEndWait) return;
        // Clearing the flag makes the closing happen once: later frames find both ShowFinish and
        // isShow false and only add to the elapsed time.
        s.ShowFinish = false;
        // The page goes first, so whatever the report opens (the result pop-up) lands on top.
        if (observer_) observer_->OnClose();
        Report();
    }
    if (!s.isShow) return;

    s.fightTime += dt;
    const double t = s.fightTime;
    if (t >= kFumesTime && !s.FumesShow) {
        s.FumesShow = true;
        if (observer_) observer_->OnFumesStart();
    }
    // The flag m limits the player to one hit a turn. A long frame, say from 2.0 to 2.4 seconds,
    // passes both hit times and deals both hits in this call, the player's first.
    if (t >= kPlayerHitTime && !s.m) {
        // Fleeing is looked at only here. Pressed at 2.2 seconds, after this turn's hit, it waits
        // for the next turn and the enemy still strikes in between.
        if (s.TryRun) {
            Finish(false, true);
            return;
        }
        PlayerHit();
        s.isShow = s.e_hp > 0;
        if (!s.isShow) {
            // A winning hit ends the turn at once: the enemy does not strike back.
            s.m = false;
            s.fightTime = 0.0f;
            Finish(true, false);
            return;
        }
    }
    if (t >= kEnemyHitTime) {
        // The turn restarts from zero, so time beyond the enemy's hit is not carried into the next
        // turn.
        s.fightTime = 0.0f;
        s.m = false;
        EnemyHit();
        s.isShow = s.m_hp > 0;
        if (!s.isShow) Finish(false, false);
    }
}

// The roll is a percentage of the pool: with a pool of 200, a roll of 90 gives 180 and a roll of
// 100 gives 200.
int32_t FightSim::RollDamage(int32_t attackPool) {
    const int r = random_.Range(90, 119);
    return TruncToInt(static_cast<float>(r) / 100.0f * static_cast<float>(attackPool));
}

void FightSim::PlayerHit() {
    state_.m = true;
    if (observer_) observer_->OnAttack(1);
    const int32_t damage = RollDamage(state_.m_attack);
    GetDamage(2, damage);
    if (observer_) observer_->OnDamage(2, damage);
}

void FightSim::EnemyHit() {
    if (observer_) observer_->OnAttack(2);
    const int32_t damage = RollDamage(state_.e_attack);
    GetDamage(1, damage);
    if (observer_) observer_->OnDamage(1, damage);
}

// Stops the turns and starts the closing wait. A win is only ever set, never cleared, so a loss or
// an escape leaves the initial false. An escape also leaves the groups as they stand, and they are
// reported that way.
void FightSim::Finish(bool won, bool fled) {
    state_.isShow = false;
    state_.ShowFinish = true;
    if (won) state_.win = true;
    if (observer_) observer_->OnShowFinish(state_.win, fled);
}

void FightSim::Report() {
    if (reported_) return;
    // Set before the report is called, so a nested call cannot report twice. It is also set when
    // no report is attached.
    reported_ = true;
    if (!report_) return;
    if (state_.fightType == FightType::Main) {
        report_->FightFinish(state_.win, state_.index_, state_.m_mateList);
    } else {
        report_->FightFinishOffer(state_.win, state_.index_, state_.m_mateList);
    }
}

// The references pick one side's numbers, so the same walk serves both camps. Groups take the
// damage in list order: with 5 soldiers of 10 hit points, then 4 of 20, a hit of 75 kills the
// first group whole, and the remaining 25 kills one of the second and carries 5 over to that
// side's next hit.
void FightSim::GetDamage(int32_t camp, int32_t dmg) {
    const bool playerSide = camp == 1;
    int32_t& hpPool = playerSide ? state_.m_hp : state_.e_hp;
    int32_t& atkPool = playerSide ? state_.m_attack : state_.e_attack;
    int32_t& carried = playerSide ? state_.lastdamage_m : state_.lastdamage_e;
    std::vector<FightBase>& groups = playerSide ? state_.m_mateList : state_.e_mateList;
    const std::vector<SoldierValue>& values = playerSide ? m_values_ : e_values_;

    dmg = AddSat(dmg, carried);
    log_.Info((playerSide ? "主角收到" : "敌人收到") + std::to_string(dmg) + "伤害");
    hpPool = SubSat(hpPool, dmg);
    if (hpPool <= 0) {
        // A beaten team is lost whole, whatever the walk would have spared; the enemy's groups
        // are left as they stand.
        if (playerSide) {
            for (FightBase& g : groups) g.num = 0;
        }
        return;
    }

    // Reads the pools by reference, so it is called after they are reduced and logs the new
    // values.
    const auto line = [&](int32_t dead, int32_t id, int32_t rest, bool wholeGroup) {
        std::string text = playerSide ? "我方死亡" : "敌人死亡";
        text += std::to_string(dead) + "个ID" + std::to_string(id);
        text += (playerSide && wholeGroup) ? ",,剩余伤害为" : ",剩余伤害为";
        text += std::to_string(rest) + ",atk" + std::to_string(atkPool) + ",hp" + std::to_string(hpPool);
        log_.Info(text);
    };

    for (size_t i = 0; i < groups.size(); ++i) {
        FightBase& g = groups[i];
        if (g.num == 0) continue;
        const float h = values[i].hp;
        const float atk = values[i].atk;
        const int32_t n = g.num;
        const float groupHp = h * static_cast<float>(n);
        // Strictly less: a hit that equals the group's hit points goes to the partial branch
        // below, which kills them all, carries 0 and ends the walk.
        if (groupHp < static_cast<float>(dmg)) {
            atkPool = SubSat(atkPool, TruncToInt(atk * static_cast<float>(n)));
            dmg = SubSat(dmg, TruncToInt(groupHp));
            line(n, g.id, dmg, true);
            g.num = 0;
            continue;
        }
        // The group absorbs the rest. Kills stay within the group: a soldier without hit points
        // (which would divide by zero) or a rounding edge never takes more than it holds.
        int32_t k = h > 0.0f ? TruncToInt(static_cast<float>(dmg) / h) : 0;
        k = std::clamp(k, 0, n);
        g.num -= k;
        atkPool = SubSat(atkPool, TruncToInt(atk * static_cast<float>(k)));
        // What is too little to kill one more soldier is kept: 35 damage on soldiers of 10 kills 3
        // and carries 5.
        carried = SubSat(dmg, TruncToInt(static_cast<float>(k) * h));
        line(k, g.id, carried, false);
        return;
    }
    // Damage beyond the last group is dropped.
}

}  // namespace mg
