#include "host/anim/TweenRunner.h"

#include <algorithm>

namespace host {

void TweenRunner::Step(float dt) {
    // Tweens started by a tween's callback begin next frame; the vector may grow meanwhile.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        tween->Step(dt);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsDone(); }),
                  tweens_.end());
}

void TweenRunner::KillTarget(const void* target, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->Target() != target) continue;
        if (complete) tween->Complete();
        tween->Kill();
    }
}

}  // namespace host
