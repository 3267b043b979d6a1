// One timed change (a move, a fade, a volume ramp, a pause or a callback), stepped by frame
// time. A tween starts after its delay, reads its start values at that moment (so tweens
// queued in a sequence begin from where the previous one left off), and can be completed at
// once or killed. A tween bound to a node stops by itself when the node is destroyed.
#pragma once

#include "host/anim/Easing.h"

#include <functional>
#include <memory>

namespace host {

class Tween {
public:
    explicit Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
    Tween& SetDelay(float delay) { delay_ = delay < 0.0f ? 0.0f : delay; return *this; }
    Tween& OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); return *this; }
    // Ties the tween to an object's life: when `token` expires the tween is killed.
    Tween& BindTo(std::weak_ptr<void> token);

    // Delay plus duration.
    virtual float TotalDuration() const { return delay_ + duration_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    bool IsDone() const { return complete_ || killed_; }
    bool IsStarted() const { return started_; }
    // True while it has started and neither completed nor been killed.
    bool IsPlaying() const { return started_ && !IsDone(); }

    // Moves the tween forward; true once it is done.
    bool Step(float dt);
    // Jumps to the end: final values are applied and completion callbacks run.
    void Complete() { Goto(TotalDuration()); }
    // Stops where it is; no completion callback.
    void Kill() { killed_ = true; }
    // Puts the tween at `time` seconds from its own start (delay included). Time only moves
    // forward; going back is ignored.
    void Goto(float time);
    // Identifies what the tween acts on (for killing every tween of a node).
    const void* Target() const { return target_; }
    void SetTarget(const void* target) { target_ = target; }

protected:
    void SetDuration(float duration) { duration_ = duration < 0.0f ? 0.0f : duration; }
    virtual void OnStart() {}
    // `fraction` is the eased progress, 0 to 1 (or beyond for overshooting eases).
    virtual void Apply(float fraction) = 0;
    // Sequences are driven by time, not by one eased fraction.
    virtual void ApplyTime(float localTime);

private:
    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::Linear;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool bound_ = false;
    std::weak_ptr<void> token_;
    const void* target_ = nullptr;
    std::function<void()> onComplete_;
};

}  // namespace host
