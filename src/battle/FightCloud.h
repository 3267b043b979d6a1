// The fight cloud of each turn and what it makes the actors do: jump in, fly to the cloud,
// come back and idle. Presentation only; the numbers never depend on it. The cloud's and the
// actors' animation events come from their clips: the screen forwards them here, or a clip
// description lets the cloud time them itself (headless runs).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/FightCue.h"

namespace mg {

// When the animation events fall, in seconds from the start of the clip.
struct FightCloudClip {
    std::vector<std::pair<float, std::string>> fumesEvents;  // of the cloud's "idle" clip
    float actorGoTime = -1.0f;  // "go" within an actor's "jump" clip; below 0: none
};

enum class FumesPhase { None, Playing, Jumping, Going, Returning };

class FightCloud {
public:
    static constexpr float kStagger = 0.05f;   // between consecutive actors of a side
    static constexpr float kMoveTime = 0.3f;

    // Actors per side, fixed at set-up.
    void SetActors(int32_t playerActors, int32_t enemyActors);
    void SetClip(FightCloudClip clip) { clip_ = std::move(clip); timed_ = true; }

    // The turn's cloud starts; the first start also creates it.
    void Start(double at);
    // An event of the cloud's clip: "jump", "return" or "idle". Returns true for "idle": the
    // cloud has finished and the next turn may start it again.
    bool OnFumesEvent(const std::string& name, double at);
    // An event of an actor's clip ("go").
    void OnActorEvent(const std::string& name, double at);
    // Timed mode: advances the clip and fires the events that fall in this step. Returns true
    // when "idle" was among them.
    bool Advance(float dt, double now);

    FumesPhase Phase() const { return phase_; }
    bool Created() const { return created_; }
    const std::vector<FightCue>& Timeline() const { return timeline_; }

private:
    void ForEachActor(const std::vector<FightCue>& perActor);
    void Emit(double at, FightCueKind kind, int32_t camp, int32_t index, std::string animation = {},
              float delay = 0.0f, float duration = 0.0f, bool ease = false);

    int32_t playerActors_ = 0;
    int32_t enemyActors_ = 0;
    FumesPhase phase_ = FumesPhase::None;
    bool created_ = false;
    bool timed_ = false;
    FightCloudClip clip_;
    float clipTime_ = 0.0f;
    size_t nextEvent_ = 0;
    bool justStarted_ = false;
    float goTime_ = -1.0f;  // time in the actors' jump clip, below 0 when not jumping
    std::vector<FightCue> timeline_;
};

}  // namespace mg
