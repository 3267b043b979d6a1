/*
 * Places tweens on a shared timeline while it is being built, then drives each from the sequence's
 * own local time.
 */
#include "host/anim/Sequence.h"

#include "host/anim/Tweens.h"

#include <algorithm>
#include <stdexcept>

namespace host {

void Sequence::Add(float start, std::shared_ptr<Tween> tween) {
    if (!tween) throw std::invalid_argument("Sequence: no tween given");
    if (IsStarted()) throw std::logic_error("Sequence: parts must be added before the sequence starts");
    lastStart_ = start;
    // The duration reaches to the latest end of any part. After appending 0.5 s and 0.3 s, a
    // joined 1 s part starts at 0.5 and the next Append at 1.5.
    SetDuration(std::max(Duration(), start + tween->TotalDuration()));
    parts_.push_back(Part{start, std::move(tween)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Add(Duration(), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Add(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    // Restored so that a later Join still lines up with the last appended or joined part.
    float keep = lastStart_;
    Add(time, std::move(tween));
    lastStart_ = keep;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(Tweens::Delay(seconds));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Append(Tweens::Call(std::move(callback)));
}

void Sequence::ApplyTime(float localTime) {
    // Parts run in the order they were added, not by start time.
    for (size_t i = 0; i < parts_.size(); ++i) {
        Part& part = parts_[i];
        if (localTime >= part.start && !part.tween->IsDone()) part.tween->Goto(localTime - part.start);
        if (IsKilled()) return;  // a callback part killed the sequence
    }
}

}  // namespace host
