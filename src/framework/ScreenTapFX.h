// A short effect wherever the player taps: effects come from a pool (a new copy of the sample
// when the pool is empty), stay `fxLifeTime` seconds and go back to the pool. Taps arrive in
// design coordinates already, so the effect is placed without a camera conversion.
#pragma once

#include "host/ui/Component.h"
#include "host/Event.h"

#include <string>
#include <vector>

namespace host {
class Log;
class Node;
class PointerInput;
}  // namespace host

namespace mg {

class ScreenTapFX final : public host::Component {
public:
    ScreenTapFX(host::PointerInput& input, host::Log& log) : input_(input), log_(log) {}

    std::string fxSamplePath = "FxSample";
    std::string fxContainerPath;  // empty: the component's own node
    float fxLifeTime = 0.5f;

    host::Node* fxSample = nullptr;
    host::Node* fxContainer = nullptr;

    std::string_view TypeName() const override { return "ScreenTapFX"; }
    std::unique_ptr<host::Component> Clone() const override;
    void Awake() override;
    void Update(const host::FrameTime& time) override;

    size_t ActiveCount() const { return active_.size(); }
    size_t PoolCount() const { return pool_.size(); }
    // Shows an effect at `position` (design coordinates), as a tap does.
    void ShowAt(host::Vec2 position);

private:
    struct Active {
        host::Node* fx;
        double started;
    };
    host::PointerInput& input_;
    host::Log& log_;
    std::vector<host::Node*> pool_;
    std::vector<Active> active_;
    host::Subscription press_;
    double now_ = 0.0;
    bool working_ = false;
    size_t made_ = 0;
};

}  // namespace mg
