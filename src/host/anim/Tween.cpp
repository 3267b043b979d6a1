/*
 * Turns elapsed time into delay, start, eased progress and completion, with Goto as the one path
 * that moves a tween.
 */
#include "host/anim/Tween.h"

#include <algorithm>

namespace host {

Tween& Tween::BindTo(std::weak_ptr<void> token) {
    token_ = std::move(token);
    bound_ = true;
    return *this;
}

bool Tween::Step(float dt) {
    if (IsDone()) return true;
    Goto(elapsed_ + dt);
    return IsDone();
}

void Tween::ApplyTime(float localTime) {
    // A tween without duration goes straight to its final value, which also avoids dividing by
    // zero.
    float fraction = duration_ > 0.0f ? std::clamp(localTime / duration_, 0.0f, 1.0f) : 1.0f;
    Apply(Evaluate(ease_, fraction));
}

void Tween::Goto(float time) {
    if (IsDone()) return;
    if (bound_ && token_.expired()) {
        killed_ = true;
        return;
    }
    elapsed_ = std::max(elapsed_, time);
    if (elapsed_ < delay_) return;
    if (!started_) {
        started_ = true;
        OnStart();
        if (killed_) return;
    }
    float local = std::min(elapsed_ - delay_, duration_);
    ApplyTime(local);
    if (elapsed_ - delay_ >= duration_ && !killed_) {
        complete_ = true;
        if (onComplete_) {
            // Moved out, with complete_ already set, so that calling Complete from the callback
            // cannot run it again.
            auto callback = std::move(onComplete_);
            callback();
        }
    }
}

}  // namespace host
