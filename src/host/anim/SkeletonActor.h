// A stand-in for a skeletal-animation player: an actor (a mouse fighter, the fight cloud) with
// named animations, each a run of sprite frames and optional keyed tracks on the actor's parts,
// with named events at times. One animation plays at a time, looping or once; more can be
// queued to follow it after a delay. Listeners hear every event and every completed run.
#pragma once

#include "host/anim/AnimationClip.h"
#include "host/ui/Component.h"
#include "host/ui/FrameTime.h"
#include "host/Event.h"
#include "host/ui/SpriteSheet.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace host {

struct SkeletonAnimation {
    std::string name;
    float duration = 0.0f;
    std::vector<std::string> frames;  // sprite names, spread evenly over the duration
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventMark> events;
};

struct SkeletonData {
    std::shared_ptr<const SpriteSheet> sheet;  // may be empty when no animation has frames
    std::vector<SkeletonAnimation> animations;

    const SkeletonAnimation* Find(std::string_view name) const;
};

class SkeletonActor final : public Component {
public:
    std::shared_ptr<const SkeletonData> data;
    // Started when the actor first updates, looping, if nothing else was set.
    std::string defaultAnimation;

    Signal<const std::string&> onEvent;
    Signal<const std::string&> onComplete;  // a run of an animation finished (each loop too)

    std::string_view TypeName() const override { return "SkeletonActor"; }
    std::unique_ptr<Component> Clone() const override;
    void Start() override;
    void Update(const FrameTime& time) override { Advance(time.deltaTime); }

    // Plays `name` now, dropping anything queued. Throws when the actor has no such animation.
    void SetAnimation(std::string_view name, bool loop);
    // Queues `name` to start `delay` seconds after what is playing or queued ends (after its
    // current run, for a looping one); with nothing playing, `delay` seconds from now.
    void AddAnimation(std::string_view name, bool loop, float delay);
    // Stops everything and forgets the queue.
    void ClearTracks();

    // The playing animation's name, or empty.
    std::string CurrentAnimation() const;
    bool IsLooping() const { return current_.anim && current_.loop; }
    size_t QueuedCount() const { return queue_.size(); }
    void Advance(float dt);

private:
    struct Entry {
        const SkeletonAnimation* anim = nullptr;
        bool loop = false;
        float delay = 0.0f;
    };
    const SkeletonAnimation& Require(std::string_view name) const;
    void Begin(const Entry& entry);
    void Show(float time);
    bool Fire(float from, float to);

    Entry current_;
    float time_ = 0.0f;
    float lastEventTime_ = -1.0f;
    float waiting_ = 0.0f;  // time left before the next queued entry starts, while idle
    bool idleWaiting_ = false;
    std::deque<Entry> queue_;
    bool explicitlySet_ = false;
};

}  // namespace host
