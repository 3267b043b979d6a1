// The battle's actors: placing them, playing the cloud's cues and the strikes, and the moves.
#include "screens/battle/FightStage.h"

#include "framework/AddressManager.h"
#include "host/Log.h"
#include "host/anim/Easing.h"
#include "host/anim/SkeletonActor.h"
#include "host/ui/Node.h"

#include <algorithm>
#include <string_view>

namespace mg {

namespace {
constexpr std::string_view kParticlesPrefix = "Particles/";

// Puts a fresh instance at its parent's origin, at scale one, keeping its own size.
host::Node& AttachAtOrigin(std::unique_ptr<host::Node> node, host::Node& parent) {
    // The parent takes over ownership; callers keep only a borrowed reference.
    host::Node& placed = parent.AddChild(std::move(node));
    // With both anchors at the parent's middle, a zero local position is its centre.
    placed.rect.anchorMin = placed.rect.anchorMax = {0.5f, 0.5f};
    placed.rect.localPosition = {};
    placed.rect.localScale = {1.0f, 1.0f};
    return placed;
}
}  // namespace

// Actors are only appended, and the played-cue count and the fallen flags are not reset, so one
// stage serves one fight. The sinks are stored first because the subscriptions made in Place call
// them through this object.
void FightStage::Build(const Places& places, const std::vector<FightActor>& player,
                       const std::vector<FightActor>& enemy, EventSink onFumesEvent, EventSink onActorEvent) {
    places_ = places;
    onFumesEvent_ = std::move(onFumesEvent);
    onActorEvent_ = std::move(onActorEvent);
    Place(player_, places.playerSlots, player);
    Place(enemy_, places.enemySlots, enemy);
}

void FightStage::Place(std::vector<Actor>& side, const std::array<host::Node*, kSlots>& slots,
                       const std::vector<FightActor>& actors) {
    for (const FightActor& a : actors) {
        Actor actor;
        // A slot outside 0 to 4 gives none, and the actor then stays without a node.
        actor.slot = a.slot >= 0 && a.slot < kSlots ? slots[static_cast<size_t>(a.slot)] : nullptr;
        // A kind without a fighter template keeps its place in the list (the cloud counts every
        // actor by index) but shows nothing.
        std::unique_ptr<host::Node> made = a.Spine.empty() ? nullptr : addresses_.GetCat(a.Spine);
        if (!made || actor.slot == nullptr) {
            log_.Error("战斗：士兵" + std::to_string(a.soldierId) + "没有战斗形象“Cat/" + a.Spine + "”");
        } else {
            actor.node = &AttachAtOrigin(std::move(made), *actor.slot);
            actor.skeleton = actor.node->GetComponent<host::SkeletonActor>();
            Play(actor.skeleton, "idle", true);
            if (actor.skeleton) {
                subscriptions_.push_back(actor.skeleton->onEvent.Subscribe([this](const std::string& name) {
                    if (onActorEvent_) onActorEvent_(name);
                }));
            }
        }
        // The actor is stored by value and the list may move as it grows. The event subscription
        // captures only the stage, never the actor, so that does no harm.
        side.push_back(actor);
    }
}

host::Node* FightStage::ActorNode(int32_t camp, size_t index) const {
    const std::vector<Actor>& side = Side(camp);
    return index < side.size() ? side[index].node : nullptr;
}

// A missing skeleton, missing data or an unknown clip name is ignored, leaving the current
// animation running. Callers therefore need no checks of their own.
void FightStage::Play(host::SkeletonActor* skeleton, const std::string& name, bool loop) {
    if (skeleton && skeleton->data && skeleton->data->Find(name)) skeleton->SetAnimation(name, loop);
}

// Unlike Play, this adds the clip to the skeleton's queue with a delay instead of replacing what
// is playing.
void FightStage::Queue(host::SkeletonActor* skeleton, const std::string& name, float delay) {
    if (skeleton && skeleton->data && skeleton->data->Find(name)) skeleton->AddAnimation(name, false, delay);
}

void FightStage::PlayCues(const std::vector<FightCue>& timeline) {
    // A cue may make the model add more (an event heard while playing), so walk by index.
    while (played_ < timeline.size()) {
        // The cue is copied and counted before it is played. If playing it makes the timeline
        // grow, the vector may reallocate and a reference would dangle; and since the count has
        // already moved on, a nested call would not play it twice.
        const FightCue cue = timeline[played_++];
        PlayCue(cue);
    }
}

// GetParticles is given the name without its folder, so "Particles/Smoke" is looked up as "Smoke";
// a name without the prefix passes unchanged.
void FightStage::CreateCloud(const std::string& address) {
    if (places_.fumesPos == nullptr) return;
    std::string name = address;
    if (name.starts_with(kParticlesPrefix)) name.erase(0, kParticlesPrefix.size());
    std::unique_ptr<host::Node> made = addresses_.GetParticles(name);
    if (!made) {
        log_.Error("战斗：没有烟雾特效“" + address + "”");
        return;
    }
    host::Node& cloud = AttachAtOrigin(std::move(made), *places_.fumesPos);
    // The cloud may have no skeleton; fumes_ is then null and later cloud cues do nothing.
    fumes_ = cloud.GetComponent<host::SkeletonActor>();
    if (fumes_) {
        subscriptions_.push_back(fumes_->onEvent.Subscribe([this](const std::string& name) {
            if (onFumesEvent_) onFumesEvent_(name);
        }));
    }
}

// The two cloud cues are handled first because they concern no actor. For the others, camp and
// index choose the actor, and an index outside the side is dropped.
void FightStage::PlayCue(const FightCue& cue) {
    if (cue.kind == FightCueKind::CloudCreate) return CreateCloud(cue.animation);
    if (cue.kind == FightCueKind::CloudPlay) return Play(fumes_, cue.animation, false);
    std::vector<Actor>& side = Side(cue.camp);
    if (cue.index < 0 || static_cast<size_t>(cue.index) >= side.size()) return;
    Actor& actor = side[static_cast<size_t>(cue.index)];
    switch (cue.kind) {
        case FightCueKind::ClearAnimations:
            if (actor.skeleton) actor.skeleton->ClearTracks();
            break;
        case FightCueKind::PlayOnce:
            Queue(actor.skeleton, cue.animation, cue.delay);
            break;
        case FightCueKind::PlayLoop:
            // A beaten side does not get up again: it falls where it landed.
            if (cue.animation == "idle" && fallen_[static_cast<size_t>(cue.camp)]) {
                Play(actor.skeleton, "death", false);
            } else {
                Play(actor.skeleton, cue.animation, true);
            }
            break;
        case FightCueKind::MoveToFumes:
        case FightCueKind::MoveToSlot:
            // Starting from a blank move clears the elapsed time and the started flag, so a cue
            // that interrupts a flight begins a new one from wherever the actor stands.
            actor.move = Move{};
            actor.move.active = true;
            actor.move.delay = cue.delay;
            actor.move.duration = cue.duration;
            actor.move.ease = cue.easeOutCubic;
            actor.move.target = cue.kind == FightCueKind::MoveToFumes ? places_.fumesPos : actor.slot;
            break;
        default:
            break;
    }
}

void FightStage::Strike(int32_t camp) {
    for (Actor& actor : Side(camp)) Play(actor.skeleton, "attack", false);
}

void FightStage::Hit(int32_t camp) {
    for (Actor& actor : Side(camp)) {
        // A jump or a way back is not cut short by a flinch.
        const std::string now = actor.skeleton ? actor.skeleton->CurrentAnimation() : std::string();
        // An actor without a skeleton gives an empty name and falls through to Play, which ignores
        // it.
        if (now != "jump" && now != "return") Play(actor.skeleton, "hit", false);
    }
    // Without a cloud position the actors still flinch; only the flash is left out.
    if (places_.fumesPos == nullptr) return;
    std::unique_ptr<host::Node> made = addresses_.GetParticles("Hit");
    if (!made) return;
    host::Node& flash = AttachAtOrigin(std::move(made), *places_.fumesPos);
    // The player's side stands on the left of the cloud, the enemy's on the right.
    flash.rect.localPosition = {camp == 1 ? -kHitSpread : kHitSpread, 0.0f};
    auto* skeleton = flash.GetComponent<host::SkeletonActor>();
    Play(skeleton, "idle", false);
    // The flash is remembered with its remaining life, which Advance counts down and then removes
    // it.
    hits_.push_back({&flash, kHitLife});
}

// Nothing moves yet: the flag takes effect at the side's next looping "idle" cue, which becomes
// "death". The array has three entries so that camps 1 and 2 index it directly.
void FightStage::Fall(int32_t camp) {
    if (camp == 1 || camp == 2) fallen_[static_cast<size_t>(camp)] = true;
}

void FightStage::Step(Actor& actor, float dt) {
    Move& m = actor.move;
    if (!m.active || actor.node == nullptr || m.target == nullptr) return;
    if (m.delay > 0.0f) {
        m.delay -= dt;
        if (m.delay > 0.0f) return;
        // The part of the step left after the delay goes into the flight. With 0.1 s of delay left
        // and a step of 0.25 s, the delay becomes -0.15 and the actor flies for 0.15 s.
        dt = -m.delay;
    }
    if (!m.started) {
        m.started = true;
        // The start point is taken when the delay has run out, not when the cue came, since the
        // actor may have moved in between.
        m.from = actor.node->WorldPosition();
    }
    m.time += dt;
    // A zero duration gives t = 1 at once, so the actor arrives in a single step without a
    // division by zero. The cap at 1 keeps a long step from overshooting.
    const float t = m.duration > 0.0f ? std::min(1.0f, m.time / m.duration) : 1.0f;
    const float k = m.ease ? host::Evaluate(host::Ease::OutCubic, t) : t;
    // The target is read again each step, so the flight still ends on it if the layout shifts
    // meanwhile.
    const host::Vec2 to = m.target->WorldPosition();
    actor.node->SetWorldPosition(m.from + (to - m.from) * k);
    if (t >= 1.0f) m.active = false;
}

// At double speed a frame of 0.016 s gives battleDt 0.032 and extra 0.016, the share the skeletons
// still lack. Moves and flashes are driven only from here, so they take the whole battleDt. At
// normal speed extra is 0 and the skeletons are left alone.
void FightStage::Advance(float battleDt, float frameDt) {
    const float extra = battleDt - frameDt;
    for (std::vector<Actor>* side : {&player_, &enemy_}) {
        for (Actor& actor : *side) {
            if (extra > 0.0f && actor.skeleton) actor.skeleton->Advance(extra);
            Step(actor, battleDt);
        }
    }
    if (extra > 0.0f && fumes_) fumes_->Advance(extra);
    for (Flash& flash : hits_) {
        flash.left -= battleDt;
        if (flash.left <= 0.0f) flash.node->Destroy();
    }
    // The test matches the one that destroyed the nodes, so no entry keeps a pointer to a
    // destroyed flash.
    std::erase_if(hits_, [](const Flash& f) { return f.left <= 0.0f; });
}

}  // namespace mg
