// The live scene: one root node the size of the design screen (720×1280 by default) with the
// game's top-level objects under it, the frame time, the running tweens and the pointer input.
// Update runs one frame: every active component's Update and LateUpdate, then the tweens, then
// frees what was destroyed during the frame. A scene lives and updates without a window; the
// renderer only reads it.
#pragma once

#include "host/anim/TweenRunner.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Node.h"
#include "host/ui/PointerInput.h"

#include <memory>
#include <string_view>
#include <vector>

namespace host {

class Scene {
public:
    static constexpr Vec2 DefaultDesignSize{720.0f, 1280.0f};

    explicit Scene(Vec2 designSize = DefaultDesignSize);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }
    Vec2 DesignSize() const { return root_->rect.sizeDelta; }
    // A node by path from the root ("UGUI/Panels"), inactive ones included.
    Node* Find(std::string_view path) { return path.empty() ? nullptr : root_->Find(path); }

    const FrameTime& Time() const { return time_; }
    TweenRunner& Tweens() { return tweens_; }
    PointerInput& Input() { return input_; }

    void Update(float dt);
    // Destroys every top-level object not marked dontDestroyOnLoad (a scene change).
    void UnloadNonPersistent();

private:
    std::unique_ptr<Node> root_;
    FrameTime time_;
    TweenRunner tweens_;
    PointerInput input_;
    std::vector<Node*> order_;
};

}  // namespace host
