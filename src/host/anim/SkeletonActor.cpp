/*
 * Plays one animation at a time and works through a queue of followers. Advance spends the frame
 * time piece by piece: on the rest of the current run, on the delay before the next entry, then on
 * that entry. Begin resets the clock and shows the first pose, Show writes sprite and tracks, and
 * Fire reports the events passed. Entries point into data->animations, so data must stay in place
 * while something plays or is queued.
 */
#include "host/anim/SkeletonActor.h"

#include "host/ui/FrameTime.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {

const SkeletonAnimation* SkeletonData::Find(std::string_view name) const {
    for (const auto& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

// The copy shares the skeleton data but takes over no playback, queue or listeners, so its own
// Start can still choose the default animation.
std::unique_ptr<Component> SkeletonActor::Clone() const {
    auto copy = std::make_unique<SkeletonActor>();
    copy->data = data;
    copy->defaultAnimation = defaultAnimation;
    return copy;
}

// A call to SetAnimation, AddAnimation or ClearTracks before this point suppresses the default,
// even if nothing is playing now.
void SkeletonActor::Start() {
    if (!explicitlySet_ && !defaultAnimation.empty() && !current_.anim) SetAnimation(defaultAnimation, true);
}

const SkeletonAnimation& SkeletonActor::Require(std::string_view name) const {
    const SkeletonAnimation* anim = data ? data->Find(name) : nullptr;
    if (!anim) {
        std::string where = HasNode() ? GetNode().Path() : std::string("an actor");
        throw std::invalid_argument("skeleton actor " + where + " has no animation \"" + std::string(name) + "\"");
    }
    return *anim;
}

void SkeletonActor::SetAnimation(std::string_view name, bool loop) {
    // Looked up before any state changes, so an unknown name throws and leaves the current
    // animation and queue as they were.
    const SkeletonAnimation& anim = Require(name);
    explicitlySet_ = true;
    queue_.clear();
    idleWaiting_ = false;
    Begin(Entry{&anim, loop, 0.0f});
}

void SkeletonActor::AddAnimation(std::string_view name, bool loop, float delay) {
    const SkeletonAnimation& anim = Require(name);
    explicitlySet_ = true;
    Entry entry{&anim, loop, std::max(0.0f, delay)};
    // When idle with an empty queue there is no run to wait for, so the delay counts from now;
    // otherwise Advance starts counting it once the entry's turn comes.
    if (!current_.anim && queue_.empty()) {
        if (entry.delay <= 0.0f) {
            Begin(entry);
        } else {
            queue_.push_back(entry);
            idleWaiting_ = true;
            waiting_ = entry.delay;
        }
        return;
    }
    queue_.push_back(entry);
}

void SkeletonActor::ClearTracks() {
    explicitlySet_ = true;
    current_ = Entry{};
    queue_.clear();
    idleWaiting_ = false;
}

std::string SkeletonActor::CurrentAnimation() const {
    return current_.anim ? current_.anim->name : std::string();
}

void SkeletonActor::Begin(const Entry& entry) {
    current_ = entry;
    time_ = 0.0f;
    lastEventTime_ = -1.0f;
    Show(0.0f);
}

void SkeletonActor::Show(float time) {
    const SkeletonAnimation& anim = *current_.anim;
    if (!HasNode()) return;
    if (!anim.frames.empty() && data && data->sheet) {
        if (Image* image = GetNode().GetComponent<Image>()) {
            size_t count = anim.frames.size();
            // With 4 frames over 1 s, time 0.5 gives index 2. Time 1 gives 4, which the next line
            // limits to the last frame, 3.
            size_t index = anim.duration > 0.0f ? size_t(std::floor(time / anim.duration * float(count))) : 0;
            index = std::min(index, count - 1);
            // The sheet is searched only when the frame's name differs from the sprite already
            // shown.
            if (!image->sprite || image->sprite->name != anim.frames[index]) image->sprite = data->sheet->GetSprite(anim.frames[index]);
        }
    }
    for (const AnimationTrack& track : anim.tracks) {
        Node* target = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
        if (target) target->SetAnimatedValue(track.property, track.Sample(time));
    }
}

bool SkeletonActor::Fire(float from, float to) {
    const SkeletonAnimation* anim = current_.anim;
    std::weak_ptr<void> alive = GetNode().LifeToken();
    for (const AnimationEventMark& mark : anim->events) {
        if (mark.time > from && mark.time <= to) {
            onEvent.Invoke(mark.name);
            if (alive.expired() || current_.anim != anim) return false;
        }
    }
    return true;
}

void SkeletonActor::Advance(float dt) {
    if (!HasNode()) return;
    // The second condition lets a freshly begun animation pass once even with no time left, so
    // that its events at time 0 fire.
    while (dt > 0.0f || (current_.anim && time_ == 0.0f && lastEventTime_ < 0.0f)) {
        if (!current_.anim) {
            if (queue_.empty()) return;
            if (!idleWaiting_) {
                idleWaiting_ = true;
                waiting_ = queue_.front().delay;
            }
            if (dt < waiting_) {
                waiting_ -= dt;
                return;
            }
            // Only the delay is used up; the rest goes to the next animation. If a run has 0.1 s
            // left and the next entry a delay of 0.15, a step of 0.3 leaves 0.05 for that entry.
            dt -= waiting_;
            idleWaiting_ = false;
            Entry next = queue_.front();
            queue_.pop_front();
            Begin(next);
            continue;
        }
        const SkeletonAnimation* anim = current_.anim;
        float left = anim->duration - time_;
        float stepTo = std::min(anim->duration, time_ + dt);
        // What remains after this run ends; 0 when the step stops short of the end.
        dt = std::max(0.0f, dt - std::max(0.0f, left));
        time_ = stepTo;
        Show(time_);
        float from = lastEventTime_;
        lastEventTime_ = time_;
        if (!Fire(from, time_)) return;
        if (time_ < anim->duration) return;
        // A run ended.
        std::string name = anim->name;
        onComplete.Invoke(name);
        if (current_.anim != anim) continue;  // a listener changed the animation
        // A queued entry takes precedence over looping, so a looping animation gives way at the
        // end of its current run.
        if (!queue_.empty()) {
            current_ = Entry{};
            continue;  // the next queued entry waits for its delay
        }
        // A loop of zero duration ends after one run, because repeating it would use up no time
        // and never leave this while loop.
        if (current_.loop && anim->duration > 0.0f) {
            time_ = 0.0f;
            lastEventTime_ = -1.0f;
            if (dt <= 0.0f) return;
        } else {
            current_ = Entry{};
            return;
        }
    }
}

}  // namespace host
