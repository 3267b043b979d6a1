// The fight cloud's phases and the actors' jump, go and return.
#include "battle/FightCloud.h"

namespace mg {

void FightCloud::SetActors(int32_t playerActors, int32_t enemyActors) {
    playerActors_ = playerActors;
    enemyActors_ = enemyActors;
}

void FightCloud::Emit(double at, FightCueKind kind, int32_t camp, int32_t index, std::string animation, float delay,
                      float duration, bool ease) {
    FightCue cue;
    cue.at = at;
    cue.kind = kind;
    cue.camp = camp;
    cue.index = index;
    cue.animation = std::move(animation);
    cue.delay = delay;
    cue.duration = duration;
    cue.easeOutCubic = ease;
    timeline_.push_back(std::move(cue));
}

void FightCloud::Start(double at) {
    if (!created_) {
        created_ = true;
        Emit(at, FightCueKind::CloudCreate, 0, 0, "Particles/Fumes");
    }
    Emit(at, FightCueKind::CloudPlay, 0, 0, "idle");
    phase_ = FumesPhase::Playing;
    clipTime_ = 0.0f;
    nextEvent_ = 0;
    goTime_ = -1.0f;
    justStarted_ = true;
}

bool FightCloud::OnFumesEvent(const std::string& name, double at) {
    const auto each = [&](auto&& emit) {
        for (int32_t i = 0; i < playerActors_; ++i) emit(1, i);
        for (int32_t i = 0; i < enemyActors_; ++i) emit(2, i);
    };
    if (name == "jump") {
        each([&](int32_t camp, int32_t i) {
            Emit(at, FightCueKind::ClearAnimations, camp, i);
            Emit(at, FightCueKind::PlayOnce, camp, i, "jump", static_cast<float>(i) * kStagger);
        });
        phase_ = FumesPhase::Jumping;
        goTime_ = 0.0f;
        return false;
    }
    if (name == "return") {
        each([&](int32_t camp, int32_t i) {
            const float delay = static_cast<float>(i) * kStagger;
            Emit(at, FightCueKind::ClearAnimations, camp, i);
            Emit(at, FightCueKind::PlayOnce, camp, i, "return", delay);
            Emit(at, FightCueKind::MoveToSlot, camp, i, {}, delay, kMoveTime, true);
        });
        phase_ = FumesPhase::Returning;
        goTime_ = -1.0f;
        return false;
    }
    if (name == "idle") {
        each([&](int32_t camp, int32_t i) { Emit(at, FightCueKind::PlayLoop, camp, i, "idle"); });
        phase_ = FumesPhase::None;
        goTime_ = -1.0f;
        return true;
    }
    return false;
}

void FightCloud::OnActorEvent(const std::string& name, double at) {
    // Every actor's jump clip carries the event, but one flight per jump is enough: the moves
    // it starts already cover every actor with its own stagger.
    if (name != "go" || phase_ != FumesPhase::Jumping) return;
    for (int32_t i = 0; i < playerActors_; ++i) {
        Emit(at, FightCueKind::MoveToFumes, 1, i, {}, static_cast<float>(i) * kStagger, kMoveTime, true);
    }
    for (int32_t i = 0; i < enemyActors_; ++i) {
        Emit(at, FightCueKind::MoveToFumes, 2, i, {}, static_cast<float>(i) * kStagger, kMoveTime, true);
    }
    phase_ = FumesPhase::Going;
}

bool FightCloud::Advance(float dt, double now) {
    if (!timed_ || phase_ == FumesPhase::None) return false;
    // The clip starts at the end of the frame that started it; its time runs from the next.
    if (justStarted_) {
        justStarted_ = false;
        return false;
    }
    clipTime_ += dt;
    bool idle = false;
    if (goTime_ >= 0.0f) {
        goTime_ += dt;
        // The first actor starts its jump at once; its "go" is the one that counts.
        if (clip_.actorGoTime >= 0.0f && goTime_ >= clip_.actorGoTime) {
            goTime_ = -1.0f;
            OnActorEvent("go", now);
        }
    }
    while (nextEvent_ < clip_.fumesEvents.size() && clip_.fumesEvents[nextEvent_].first <= clipTime_) {
        const std::string name = clip_.fumesEvents[nextEvent_].second;
        ++nextEvent_;
        if (OnFumesEvent(name, now)) idle = true;
        if (phase_ == FumesPhase::None) break;
    }
    return idle;
}

}  // namespace mg
