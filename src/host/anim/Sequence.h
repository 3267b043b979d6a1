// Tweens arranged on one timeline: appended one after another, joined to run at the same time
// as the previously appended one, or inserted at a given time; pauses and callbacks included.
// Completing a sequence completes every part of it in order, callbacks included.
#pragma once

#include "host/anim/Tween.h"

#include <memory>
#include <vector>

namespace host {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    Sequence& Append(std::shared_ptr<Tween> tween);
    // Starts at the same time as the most recently appended or joined part.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float time, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    size_t PartCount() const { return parts_.size(); }

protected:
    void Apply(float) override {}
    void ApplyTime(float localTime) override;

private:
    struct Part {
        float start;
        std::shared_ptr<Tween> tween;
    };
    void Add(float start, std::shared_ptr<Tween> tween);
    std::vector<Part> parts_;
    float lastStart_ = 0.0f;
};

}  // namespace host
