// Steps every running tween by the frame's time and forgets the finished ones. The scene owns
// one; managers with their own timing (the music fades) may own another.
#pragma once

#include "host/anim/Tween.h"

#include <memory>
#include <vector>

namespace host {

class TweenRunner {
public:
    // Starts `tween` (it is first stepped in the next Step) and returns it.
    template <class T>
    std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
        tweens_.push_back(tween);
        return tween;
    }
    void Step(float dt);
    // Kills every tween whose target is `target`; with `complete` they first jump to the end.
    void KillTarget(const void* target, bool complete = false);
    void KillAll() { tweens_.clear(); }
    size_t Count() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace host
