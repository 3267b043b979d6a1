// The fight pop-up's model: set-up, the per-frame step and the presentation data.
#include "battle/FightPop.h"

#include <stdexcept>

#include "battle/FightActorPlacement.h"

namespace mg {

FightPop::FightPop(host::Random& random, host::Log& log) : random_(random), log_(log) {}

FightPop::~FightPop() = default;

void FightPop::ApplyInfo(const FightInput& input) {
    // Checked before anything changes, because PlaceSide appends and a second set-up would double
    // the actors.
    if (sim_) throw std::logic_error("FightPop.ApplyInfo: the fight is already set up");
    sim_ = std::make_unique<FightSim>(input, random_, log_);
    sim_->SetObserver(this);
    // Passes on a report set before the fight existed; SetReport forwards a later one itself.
    sim_->SetReport(report_);
    // The panels read their starting pools through Sim(), so sim_ must exist by now.
    player.ApplyInfo(1, this);
    enemy.ApplyInfo(2, this);
    PlaceSide(input.playerGroups, sim_->State().m_mateList, m_SkeList);
    PlaceSide(input.enemyGroups, sim_->State().e_mateList, e_SkeList);
    // Counts the actors placed, at most five a side, not the groups.
    cloud.SetActors(static_cast<int32_t>(m_SkeList.size()), static_cast<int32_t>(e_SkeList.size()));
}

void FightPop::SetReport(FightReport* report) {
    report_ = report;
    if (sim_) sim_->SetReport(report);
}

void FightPop::PlaceSide(const std::vector<FightGroup>& groups, const std::vector<FightBase>& list,
                         std::vector<FightActor>& actors) {
    for (const FightActorSlot& s : FightActorPlacement::Place(list)) {
        FightActor actor;
        actor.soldierId = s.soldierId;
        // The slot's group is an index into `list` but is used on `groups`, so both must keep the
        // same order.
        actor.Spine = groups[s.group].Spine;
        actor.slot = s.slot;
        actors.push_back(std::move(actor));
    }
}

void FightPop::RunClick() {
    if (sim_) sim_->RunClick();
}

void FightPop::Update(float dt) {
    if (!sim_) return;
    // Aged before the simulation steps, so a number that a hit adds in this step is still at age 0
    // afterwards.
    for (DamageNumItem& d : damageNums) d.Advance(dt);
    sim_->Update(dt);
    // Runs after the simulation, so a cloud started in this step is already known; its first
    // Advance only clears the start flag and adds no time.
    if (cloud.Advance(dt, sim_->Elapsed())) CloudIdle();
}

// Does not test sim_ itself; both callers have done so.
void FightPop::CloudIdle() { sim_->FumesFinished(); }

void FightPop::OnFumesEvent(const std::string& name) {
    if (!sim_) return;
    if (cloud.OnFumesEvent(name, sim_->Elapsed())) CloudIdle();
}

void FightPop::OnActorEvent(const std::string& name) {
    if (sim_) cloud.OnActorEvent(name, sim_->Elapsed());
}

void FightPop::ShowDamage(const FightItem& panel, int32_t damage) {
    DamageNumItem& number = damageNums.emplace_back(panel.localPosition + FightVec3{0.0f, kDamageLift, 0.0f});
    // Negated for display: 30 damage reads "-30".
    number.IntMessage(-damage);
}

void FightPop::OnFumesStart() {
    cloud.Start(sim_->Elapsed());
    if (listener_) listener_->OnFumesStart();
}

void FightPop::OnAttack(int32_t camp) {
    (camp == 1 ? player : enemy).Attack();
    if (listener_) listener_->OnAttack(camp);
}

void FightPop::OnDamage(int32_t camp, int32_t damage) {
    // A hit on the enemy shows on the enemy's panel, and the other way round.
    FightItem& panel = camp == 1 ? player : enemy;
    // The pools are already reduced here, so the panel rereads them and ignores the damage passed
    // in.
    panel.AddDamage(damage, false, false);
    ShowDamage(panel, damage);
    if (listener_) listener_->OnDamage(camp, damage);
}

void FightPop::OnShowFinish(bool win, bool fled) {
    if (listener_) listener_->OnShowFinish(win, fled);
}

void FightPop::OnClose() {
    // The page closes before the listener hears of it; the test is needed because calling an empty
    // std::function throws.
    if (closePage_) closePage_();
    if (listener_) listener_->OnClose();
}

}  // namespace mg
