// The battle as pure numbers: two pooled sides that strike each other in timed turns, driven by
// frame time steps and an injected random source. It draws nothing; the fight pop-up listens to
// it through a FightObserver, and the result goes to a FightReport.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/FightBase.h"
#include "battle/FightInput.h"
#include "battle/FightObserver.h"
#include "battle/FightReport.h"
#include "rules/FightType.h"

namespace host {
class Log;
class Random;
}  // namespace host

namespace mg {

// The running numbers of one fight, under the names the game's design gives them.
struct FightState {
    float fightTime = 0.0f;  // seconds into the current turn
    float waitTime = 0.0f;   // seconds since the fight ended
    bool m = false;          // the player's hit of this turn has been dealt
    bool FumesShow = false;  // the fight cloud of this turn is playing
    int32_t m_hp = 0;
    int32_t m_attack = 0;
    std::vector<FightBase> m_mateList;
    int32_t e_hp = 0;
    int32_t e_attack = 0;
    std::vector<FightBase> e_mateList;
    bool isShow = true;       // the fight is running
    bool ShowFinish = false;  // the fight is over and waits to close
    bool win = false;
    int32_t index_ = 0;
    bool TryRun = false;  // the player pressed flee
    FightType fightType = FightType::Main;
    int32_t lastdamage_m = 0;  // damage carried to the next hit on the player's side
    int32_t lastdamage_e = 0;  // damage carried to the next hit on the enemy's side
};

class FightSim {
public:
    static constexpr double kFumesTime = 1.1;      // the cloud starts
    static constexpr double kPlayerHitTime = 2.1;  // the player strikes
    static constexpr double kEnemyHitTime = 2.3;   // the enemy strikes; the turn ends
    static constexpr float kEndWait = 1.5f;        // from the end of the fight to the report

    FightSim(const FightInput& input, host::Random& random, host::Log& log);

    void SetObserver(FightObserver* observer) { observer_ = observer; }
    void SetReport(FightReport* report) { report_ = report; }

    // One frame of `dt` seconds of play time.
    void Update(float dt);
    // The flee button: taken at the next player's hit.
    void RunClick() { state_.TryRun = true; }
    // The cloud's "idle" event: the cloud has finished, the next turn may start it again.
    void FumesFinished() { state_.FumesShow = false; }
    // Applies `dmg` to one side (camp 1 the player's, any other the enemy's) through its groups.
    void GetDamage(int32_t camp, int32_t dmg);

    const FightState& State() const { return state_; }
    // The result has been handed to the report (the page has closed).
    bool Reported() const { return reported_; }
    // Seconds of play time fed in since the fight started.
    double Elapsed() const { return elapsed_; }

private:
    // Per-soldier attack and hit points of each group, parallel to the mate lists.
    struct SoldierValue {
        float atk = 0.0f;
        float hp = 0.0f;
    };

    int32_t RollDamage(int32_t attackPool);
    void PlayerHit();
    void EnemyHit();
    void Finish(bool won, bool fled);
    void Report();

    host::Random& random_;
    host::Log& log_;
    FightObserver* observer_ = nullptr;
    FightReport* report_ = nullptr;
    FightState state_;
    std::vector<SoldierValue> m_values_;
    std::vector<SoldierValue> e_values_;
    bool reported_ = false;
    double elapsed_ = 0.0;
};

}  // namespace mg
