// The base of everything that sits on a scene node: widgets (image, text, button...), the
// animation player, and the game's own page and manager components. The node calls the hooks
// below as the node lives: Awake when the component joins a live node, OnEnable/OnDisable when
// the node becomes active or inactive in the hierarchy, Start before its first Update, and
// OnDestroy once, when the node is destroyed.
#pragma once

#include "host/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>

namespace host {

class Node;
struct FrameTime;

// One pointer (mouse or finger) event in design coordinates.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;  // where the press started
    Vec2 delta;          // movement since the last event of this press
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    bool HasNode() const { return node_ != nullptr; }

    // The name templates use for this kind of component ("Image", "Button", "MainPanel").
    virtual std::string_view TypeName() const = 0;
    // A fresh component with the same settings (handlers and runtime state are not copied).
    // Components made from a template are re-made from it; others must override this.
    virtual std::unique_ptr<Component> Clone() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(const FrameTime&) {}
    virtual void LateUpdate(const FrameTime&) {}
    virtual void OnDestroy() {}
    // An animation clip or skeleton animation on this node reached a named event.
    virtual void OnAnimationEvent(std::string_view) {}
    // An animation clip drives a value of this component ("alpha", "value"...); false when the
    // component has no such property.
    virtual bool SetAnimatedValue(std::string_view /*property*/, float /*value*/) { return false; }

    // Pointer input. A node can be hit only if one of its components is a raycast target; the
    // hit then goes to the nearest component, on the node or its ancestors, that handles it.
    virtual bool IsRaycastTarget() const { return false; }
    virtual bool HandlesClick() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool Interactable() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(Vec2 /*delta*/) {}

    // Set by the template reader: re-makes this component as the template describes it.
    using Maker = std::shared_ptr<const std::function<std::unique_ptr<Component>()>>;
    void SetMaker(Maker maker) { maker_ = std::move(maker); }

protected:
    // Copies settings only: the copy belongs to no node yet.
    Component(const Component& other) : maker_(other.maker_) {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    Maker maker_;
    bool awake_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace host
