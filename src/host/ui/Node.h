// A named scene node: an active flag, a layout rectangle, ordered children and components.
// Screens are trees of nodes built from templates; pages find their controls by child name
// or path ("DownRoot/Slider"), inactive nodes included. Nothing here needs a window.
//
// Destroying a node is safe from inside its own handlers: the node and its subtree run their
// OnDestroy at once and leave the tree, but stay in memory until the scene's end-of-frame
// sweep, so code still running on the call stack does not touch freed memory.
#pragma once

#include "host/ui/Component.h"
#include "host/ui/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

// Layout of a node inside its parent's rectangle. The anchors pick a reference area in the
// parent (as fractions of its size); `sizeDelta` is added to that area's size; the pivot is the
// point of the node's own rectangle that sits `localPosition` away from the reference point.
// Scale is applied about the pivot and carries over to the children.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 localPosition;
    Vec2 localScale{1.0f, 1.0f};

    // The anchor reference point within `parentRect` (where localPosition is measured from).
    Vec2 AnchorPoint(const Rect& parentRect) const;
    Rect LayoutIn(const Rect& parentRect) const;
    // Maps this node's local space to its parent's space (scale about the pivot point).
    Transform2D LocalTransform(const Rect& parentRect) const;
    // Both edge offsets to zero: the rectangle becomes exactly its anchor area.
    void ZeroOffsets() { sizeDelta = {}; localPosition = {}; }
    // Anchors to the parent's corners with zero offsets: the node fills its parent.
    void Stretch();
};

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    RectTransform rect;
    // Kept when the scene replaces its content (the persistent root, the music player).
    bool dontDestroyOnLoad = false;

    // Hierarchy. Children are kept in order; later children draw above earlier ones.
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Node& AddChild(std::unique_ptr<Node> child, size_t index = size_t(-1));
    // Moves this node (owned by its current parent) under `newParent`. With
    // `worldPositionStays` the node keeps its place on screen.
    void SetParent(Node& newParent, bool worldPositionStays = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(size_t(-1)); }
    // Takes a child out of the tree and hands it over (not for use while the scene updates).
    std::unique_ptr<Node> ReleaseChild(Node& child);

    // A direct child by name, inactive ones included.
    Node* FindChild(std::string_view name) const;
    // A descendant by path of child names separated by "/" ("DownRoot/Slider"); ".." steps up.
    Node* Find(std::string_view path);
    // The first descendant (depth first) with this name.
    Node* FindDeep(std::string_view name);
    // Names from the topmost ancestor down to this node, joined by "/".
    std::string Path() const;

    // Components.
    template <class T, class... A>
    T& AddComponent(A&&... args);
    // `awaken` false is for template prototypes, which never run; their copies do.
    Component& AddComponent(std::unique_ptr<Component> component, bool awaken = true);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    T* GetComponentInParent();
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Tells every component on this node that an animation reached the event `name`.
    void SendAnimationEvent(std::string_view name);
    // Sets an animated property: "x", "y", "scale", "scaleX", "scaleY", "width", "height",
    // "active", "alpha", or "<Component>.<property>". False when nothing took it.
    bool SetAnimatedValue(std::string_view property, float value);

    // Lifetime.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    // Expires when the node is destroyed; tweens and pending work hold it to know.
    std::weak_ptr<void> LifeToken() const { return life_; }
    // A live deep copy of this subtree, not attached anywhere, awake.
    std::unique_ptr<Node> Clone() const;
    // A deep copy whose components are not awake: a part of a template prototype.
    std::unique_ptr<Node> CloneUnawake() const;
    // Frees destroyed nodes of this subtree; the scene calls it once per frame.
    void Sweep();
    // Runs Awake (and OnEnable where active) for every component not yet awake.
    void AwakeTree();

    // Geometry in design space (walks up the parents).
    Transform2D WorldTransform() const;
    Rect LocalRect() const;  // the layout rectangle in this node's own space
    Rect WorldRect() const;
    Vec2 WorldPosition() const;  // the pivot's position in design space
    void SetWorldPosition(Vec2 position);
    // The parent's layout rectangle, or an empty one for a node without parent.
    Rect ParentRect() const;

private:
    void RefreshActive();
    void DestroyTree();
    void CallEnable(bool enable);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<char> life_;
};

template <class T, class... A>
T& Node::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> out;
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
T* Node::GetComponentInParent() {
    for (Node* n = this; n; n = n->parent_) {
        if (auto* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace host
