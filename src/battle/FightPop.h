// The fight pop-up's model: it runs the fight simulation and keeps, as plain data, everything
// the screen draws: the two side panels, the floating damage numbers, the actors in their slots
// and the cloud's timeline. It holds no widget; the page that draws it wraps this object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/DamageNumItem.h"
#include "battle/FightActor.h"
#include "battle/FightCloud.h"
#include "battle/FightInput.h"
#include "battle/FightItem.h"
#include "battle/FightObserver.h"
#include "battle/FightSim.h"
#include "battle/FightVec3.h"

namespace host {
class Log;
class Random;
}  // namespace host

namespace mg {

class FightPop final : private FightObserver {
public:
    static constexpr float kDamageLift = 100.0f;  // damage numbers appear this far above the panel

    FightPop(host::Random& random, host::Log& log);
    ~FightPop() override;
    FightPop(const FightPop&) = delete;
    FightPop& operator=(const FightPop&) = delete;

    // Sets the fight up from its inputs: pools, groups, both panels and the actors.
    void ApplyInfo(const FightInput& input);
    // The flee button.
    void RunClick();
    // One frame of `dt` seconds.
    void Update(float dt);

    // Where the result goes, and what closes the page (called just before the report).
    void SetReport(FightReport* report);
    void SetClosePage(std::function<void()> closePage) { closePage_ = std::move(closePage); }
    // Something else that wants the simulation's events (a headless printout).
    void SetListener(FightObserver* listener) { listener_ = listener; }

    // Animation events from the screen's cloud and actors.
    void OnFumesEvent(const std::string& name);
    void OnActorEvent(const std::string& name);
    // Lets the cloud time its own events (no animation player, as in a headless run).
    void SetCloudClip(FightCloudClip clip) { cloud.SetClip(std::move(clip)); }

    bool Started() const { return sim_ != nullptr; }
    // The simulation; valid once ApplyInfo has run.
    const FightSim& Sim() const { return *sim_; }

    FightItem player;
    FightItem enemy;
    std::vector<DamageNumItem> damageNums;
    std::vector<FightActor> m_SkeList;
    std::vector<FightActor> e_SkeList;
    std::array<FightVec3, 5> playerPos{};
    std::array<FightVec3, 5> enemyPos{};
    FightVec3 fumesPos;
    FightCloud cloud;

private:
    void PlaceSide(const std::vector<FightGroup>& groups, const std::vector<FightBase>& list,
                   std::vector<FightActor>& actors);
    // The cloud has finished (its actors idle): the next turn may start it again.
    void CloudIdle();
    void ShowDamage(const FightItem& panel, int32_t damage);

    void OnFumesStart() override;
    void OnAttack(int32_t camp) override;
    void OnDamage(int32_t camp, int32_t damage) override;
    void OnShowFinish(bool win, bool fled) override;
    void OnClose() override;

    host::Random& random_;
    host::Log& log_;
    std::unique_ptr<FightSim> sim_;
    FightReport* report_ = nullptr;
    FightObserver* listener_ = nullptr;
    std::function<void()> closePage_;
};

}  // namespace mg
