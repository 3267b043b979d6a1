/*
 * Advance moves the current clip's time, writes the sampled track values into the nodes and then
 * fires the events just passed, so a listener sees the pose of that moment. A listener may destroy
 * the node or change the clip, so FireEvents tells its caller whether to go on.
 */
#include "host/anim/AnimationPlayer.h"

#include "host/ui/FrameTime.h"
#include "host/ui/Node.h"

#include <algorithm>

namespace host {

// The copy shares the clips but starts idle and without onFinished listeners.
std::unique_ptr<Component> AnimationPlayer::Clone() const {
    auto copy = std::make_unique<AnimationPlayer>();
    copy->playOnEnable = playOnEnable;
    copy->clips_ = clips_;
    return copy;
}

void AnimationPlayer::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void AnimationPlayer::Update(const FrameTime& time) {
    Advance(time.deltaTime);
}

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    for (auto& existing : clips_) {
        if (existing->name == clip->name) {
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const AnimationClip* AnimationPlayer::GetClip(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip->name == name) return clip.get();
    }
    return nullptr;
}

bool AnimationPlayer::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) return false;
    current_ = clip;
    time_ = 0.0f;
    lastEventTime_ = -1.0f;  // events at time 0 fire on the first step
    Sample(0.0f);
    return true;
}

void AnimationPlayer::Sample(float time) {
    for (const AnimationTrack& track : current_->tracks) {
        Node* target = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
        if (target) target->SetAnimatedValue(track.property, track.Sample(time));
    }
}

bool AnimationPlayer::FireEvents(float from, float to) {
    // Held across the calls because a listener may destroy the node; expired() is tested first so
    // that current_ is not read after that.
    std::weak_ptr<void> alive = GetNode().LifeToken();
    const AnimationClip* clip = current_;
    for (const AnimationEventMark& mark : clip->events) {
        if (mark.time > from && mark.time <= to) {
            GetNode().SendAnimationEvent(mark.name);
            if (alive.expired() || current_ != clip) return false;
        }
    }
    return true;
}

void AnimationPlayer::Advance(float dt) {
    if (!current_ || !HasNode() || GetNode().IsDestroyed()) return;
    const AnimationClip* clip = current_;
    float target = time_ + dt;
    if (clip->loop && clip->length > 0.0f) {
        // One step may pass the end more than once. With length 1, lastEventTime_ 0.9 and target
        // 1.2, events in (0.9, 1] fire, then those in (-1, 0.2], which includes marks at 0.
        while (target >= clip->length) {
            Sample(clip->length);
            if (!FireEvents(lastEventTime_, clip->length)) return;
            target -= clip->length;
            lastEventTime_ = -1.0f;
        }
        time_ = target;
        Sample(time_);
        if (FireEvents(lastEventTime_, time_)) lastEventTime_ = time_;
        return;
    }
    time_ = std::min(target, clip->length);
    Sample(time_);
    float from = lastEventTime_;
    // Stored before firing: a listener's Play resets it to -1, which a later write would undo.
    lastEventTime_ = time_;
    if (!FireEvents(from, time_)) return;
    if (time_ >= clip->length && current_ == clip) {
        // Cleared before the signal so that a clip started by a listener keeps playing.
        current_ = nullptr;
        onFinished.Invoke(clip->name);
    }
}

}  // namespace host
