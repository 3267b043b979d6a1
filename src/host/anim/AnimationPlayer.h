// Plays a node's named animation clips ("In" when a page opens, "Out" when it closes). Each
// frame it advances the current clip, writes the keyed values into the nodes, and tells the
// node's components about every event it passed (a page's "DestroySelf"). A clip that does
// not loop stops on its last values.
#pragma once

#include "host/anim/AnimationClip.h"
#include "host/ui/Component.h"
#include "host/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class AnimationPlayer final : public Component {
public:
    // A clip started from the beginning every time the node becomes active (empty for none).
    std::string playOnEnable;
    // A clip that does not loop reached its end (not sent when an event destroyed the node).
    Signal<const std::string&> onFinished;

    std::string_view TypeName() const override { return "AnimationPlayer"; }
    std::unique_ptr<Component> Clone() const override;
    void OnEnable() override;
    void Update(const FrameTime& time) override;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(std::string_view name) const { return GetClip(name) != nullptr; }
    const AnimationClip* GetClip(std::string_view name) const;
    // Starts `name` from its beginning; false (and nothing changes) when there is no such clip.
    bool Play(std::string_view name);
    void Stop() { current_ = nullptr; }
    bool IsPlaying() const { return current_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return current_ && current_->name == name; }
    float Time() const { return time_; }
    // Moves the current clip forward by `dt` seconds.
    void Advance(float dt);

private:
    void Sample(float time);
    // Fires the events in (from, to]; false when the node was destroyed by one.
    bool FireEvents(float from, float to);

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    const AnimationClip* current_ = nullptr;
    float time_ = 0.0f;
    float lastEventTime_ = -1.0f;
};

}  // namespace host
