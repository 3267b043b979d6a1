/*
 * Each press on the input takes an effect node from the pool or clones the sample, and Update
 * returns expired ones. Nodes are reused and never removed, so their number settles at the most
 * shown at once.
 */
#include "framework/ScreenTapFX.h"

#include "host/Log.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Node.h"
#include "host/ui/PointerInput.h"

namespace mg {

// Copies settings only; the clone finds its own nodes and subscribes in its own Awake.
std::unique_ptr<host::Component> ScreenTapFX::Clone() const {
    auto copy = std::make_unique<ScreenTapFX>(input_, log_);
    copy->fxSamplePath = fxSamplePath;
    copy->fxContainerPath = fxContainerPath;
    copy->fxLifeTime = fxLifeTime;
    return copy;
}

void ScreenTapFX::Awake() {
    fxSample = fxSamplePath.empty() ? nullptr : GetNode().Find(fxSamplePath);
    // Without a sample nothing is subscribed and working_ stays false, so ShowAt does nothing.
    if (!fxSample) {
        log_.Error("没有找到屏幕特效");
        return;
    }
    fxContainer = fxContainerPath.empty() ? &GetNode() : GetNode().Find(fxContainerPath);
    if (!fxContainer) fxContainer = &GetNode();
    fxSample->SetActive(false);
    working_ = true;
    press_ = input_.onPress.Subscribe([this](host::Vec2 p) { ShowAt(p); });
}

void ScreenTapFX::ShowAt(host::Vec2 position) {
    if (!working_) return;
    host::Node* fx = nullptr;
    if (!pool_.empty()) {
        fx = pool_.back();
        pool_.pop_back();
    } else {
        fx = &fxContainer->AddChild(fxSample->Clone());
        fx->SetName(fxSample->Name() + std::to_string(made_++));
    }
    fx->SetWorldPosition(position);
    // Re-activating restarts what the effect plays when it is enabled.
    fx->SetActive(false);
    fx->SetActive(true);
    // Stamped with the time of the last Update: started at 10.0 with a lifetime of 0.5, it ends in
    // the first frame at or after 10.5.
    active_.push_back(Active{fx, now_});
}

void ScreenTapFX::Update(const host::FrameTime& time) {
    now_ = time.time;
    for (auto it = active_.begin(); it != active_.end();) {
        if (now_ - it->started >= fxLifeTime) {
            it->fx->SetActive(false);
            pool_.push_back(it->fx);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace mg
