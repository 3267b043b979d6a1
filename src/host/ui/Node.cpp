/*
 * Works out node layout and transforms, and changes the tree while keeping the ownership lists,
 * the stored activeInHierarchy_ flag and the component callbacks in step. A new active flag or a
 * new parent goes through RefreshActive, which calls OnEnable or OnDisable and walks down.
 * Destruction has two steps: DestroyTree runs the callbacks, Sweep later frees the memory. Copies
 * are built without callbacks, then awakened, then enabled. Geometry is computed from the
 * ancestors at each call and is not stored.
 */
#include "host/ui/Node.h"

#include <algorithm>
#include <stdexcept>

namespace host {

// ---- RectTransform ----

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    Vec2 amin = parentRect.min + parentRect.size * anchorMin;
    Vec2 amax = parentRect.min + parentRect.size * anchorMax;
    return amin + (amax - amin) * pivot;
}

// The pivot places the result twice: within the anchor area and within the node's own size. With a
// parent spanning 0 to 720, anchors 0 and 1, pivot 0.5 and sizeDelta -40, the size is 680, the
// pivot point 360 and the left edge 20.
Rect RectTransform::LayoutIn(const Rect& parentRect) const {
    Vec2 amin = parentRect.min + parentRect.size * anchorMin;
    Vec2 amax = parentRect.min + parentRect.size * anchorMax;
    Vec2 size = (amax - amin) + sizeDelta;
    Vec2 pivotPoint = amin + (amax - amin) * pivot + localPosition;
    return Rect{pivotPoint - size * pivot, size};
}

Transform2D RectTransform::LocalTransform(const Rect& parentRect) const {
    Vec2 pivotPoint = AnchorPoint(parentRect) + localPosition;
    // This offset keeps the pivot point fixed under scaling. With the pivot at 100 and scale 2 it
    // is -100, so 100 maps to 100 and 110 maps to 120.
    return Transform2D{pivotPoint - localScale * pivotPoint, localScale};
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    ZeroOffsets();
}

// ---- Node ----

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<char>(0)) {}

// Components that DestroyTree has already finished are skipped, so OnDestroy runs once. This
// node's component objects are released last and still exist while the children's own handlers
// run.
Node::~Node() {
    for (auto& c : components_) {
        if (c->awake_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    graveyard_.clear();
    children_.clear();
    components_.clear();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void Node::CallEnable(bool enable) {
    // Handlers may add components and make the vector reallocate, so the loop uses an index and
    // holds the component's own address, not an iterator.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awake_ || c->destroyed_) continue;
        if (enable) {
            c->OnEnable();
        } else {
            c->OnDisable();
        }
    }
}

// The flag is stored before the callbacks and the recursion because children read it from their
// parent. An unchanged result ends the walk: a child's state depends only on its own flags and its
// parent's state, so nothing below can differ.
void Node::RefreshActive() {
    bool now = activeSelf_ && !destroyed_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    CallEnable(now);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

Node& Node::AddChild(std::unique_ptr<Node> child, size_t index) {
    if (!child) throw std::invalid_argument("Node::AddChild: no node given to add under " + Path());
    Node& ref = *child;
    child->parent_ = this;
    // The default index, the largest size_t, is clamped here and so means "append".
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + std::ptrdiff_t(index), std::move(child));
    ref.RefreshActive();
    return ref;
}

std::unique_ptr<Node> Node::ReleaseChild(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) throw std::invalid_argument("Node::ReleaseChild: " + child.Name() + " is not a child of " + Path());
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    // Without a parent, activity depends on the node's own flag alone, so a child released from an
    // inactive parent can become active here.
    out->RefreshActive();
    return out;
}

void Node::SetParent(Node& newParent, bool worldPositionStays) {
    if (!parent_) throw std::logic_error("Node::SetParent: " + name_ + " has no parent that owns it");
    // The walk starts at newParent itself, so it also rejects a node as its own parent. A cycle
    // would leave the subtree owning itself and make every upward walk endless.
    for (Node* n = &newParent; n; n = n->parent_) {
        if (n == this) throw std::logic_error("Node::SetParent: " + name_ + " cannot go under its own descendant");
    }
    // Must be read while the old parent is still set. Only the position is restored later;
    // localScale is untouched, so the drawn size can change under a parent with another scale.
    Vec2 world = WorldPosition();
    Node* oldParent = parent_;
    auto it = std::find_if(oldParent->children_.begin(), oldParent->children_.end(),
                           [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    oldParent->children_.erase(it);
    parent_ = &newParent;
    // The node becomes the last child, even when newParent is the parent it already had.
    newParent.children_.push_back(std::move(self));
    if (worldPositionStays) SetWorldPosition(world);
    RefreshActive();
}

size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& list = parent_->children_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    size_t from = SiblingIndex();
    std::unique_ptr<Node> self = std::move(list[from]);
    list.erase(list.begin() + std::ptrdiff_t(from));
    // The index counts positions in the list without this node. Moving A to 2 in A, B, C leaves B,
    // C, and inserting at 2 gives B, C, A.
    index = std::min(index, list.size());
    list.insert(list.begin() + std::ptrdiff_t(index), std::move(self));
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// Empty parts and "." are skipped, so "a//b" equals "a/b", a leading slash does not jump to the
// root, and an empty path returns this node. Stepping above the topmost node gives null and ends
// the loop.
Node* Node::Find(std::string_view path) {
    Node* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        current = part == ".." ? current->parent_ : current->FindChild(part);
    }
    return current;
}

// Each child is tested before its own subtree, and that subtree before the next sibling. This
// node's own name is not tested.
Node* Node::FindDeep(std::string_view name) {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* n = parent_; n; n = n->parent_) path = n->name_ + "/" + path;
    return path;
}

Component& Node::AddComponent(std::unique_ptr<Component> component, bool awaken) {
    if (!component) throw std::invalid_argument("Node::AddComponent: no component given for " + Path());
    if (component->node_) throw std::logic_error("Node::AddComponent: the component already belongs to a node");
    component->node_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (awaken && !destroyed_) {
        ref.awake_ = true;
        ref.Awake();
        // Awake may have destroyed or deactivated the node, so both states are read again before
        // OnEnable.
        if (activeInHierarchy_ && !ref.destroyed_) ref.OnEnable();
    }
    return ref;
}

// Runs Awake only, on parents before children and on inactive nodes too. The flag is set first so
// that a nested call does not awaken the same component twice.
void Node::AwakeTree() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->awake_) continue;
        c->awake_ = true;
        c->Awake();
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeTree();
}

void Node::SendAnimationEvent(std::string_view name) {
    for (size_t i = 0; i < components_.size() && !destroyed_; ++i) components_[i]->OnAnimationEvent(name);
}

bool Node::SetAnimatedValue(std::string_view property, float value) {
    if (property == "x") { rect.localPosition.x = value; return true; }
    if (property == "y") { rect.localPosition.y = value; return true; }
    if (property == "scale") { rect.localScale = {value, value}; return true; }
    if (property == "scaleX") { rect.localScale.x = value; return true; }
    if (property == "scaleY") { rect.localScale.y = value; return true; }
    // Writes sizeDelta, which equals the width only when the anchors coincide horizontally. Over
    // an anchor area 720 wide, a value of 20 gives 740.
    if (property == "width") { rect.sizeDelta.x = value; return true; }
    if (property == "height") { rect.sizeDelta.y = value; return true; }
    if (property == "active") { SetActive(value >= 0.5f); return true; }
    size_t dot = property.find('.');
    if (dot != std::string_view::npos) {
        std::string_view type = property.substr(0, dot);
        std::string_view field = property.substr(dot + 1);
        // The first component with a matching type name decides the result, even when it refuses
        // the field; later ones of that type are not asked.
        for (const auto& c : components_) {
            if (c->TypeName() == type) return c->SetAnimatedValue(field, value);
        }
        return false;
    }
    for (const auto& c : components_) {
        if (c->SetAnimatedValue(property, value)) return true;
    }
    return false;
}

void Node::DestroyTree() {
    // Saved because the flags are cleared and the life token expires before any handler runs.
    // Handlers therefore already see the node as destroyed, while OnDisable still goes only to
    // components of a node that was active.
    bool wasActive = activeInHierarchy_;
    destroyed_ = true;
    activeInHierarchy_ = false;
    life_.reset();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awake_ || c->destroyed_) continue;
        if (wasActive) c->OnDisable();
        c->destroyed_ = true;
        c->OnDestroy();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->destroyed_) children_[i]->DestroyTree();
    }
}

void Node::Destroy() {
    if (destroyed_) return;
    DestroyTree();
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
        if (it != list.end()) {
            // Ownership moves to the parent's graveyard, so this object outlives the call. A node
            // without a parent is only marked destroyed and stays with its owner.
            parent_->graveyard_.push_back(std::move(*it));
            list.erase(it);
        }
    }
}

void Node::Sweep() {
    graveyard_.clear();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Sweep();
}

std::unique_ptr<Node> Node::CloneUnawake() const {
    auto copy = std::make_unique<Node>(name_);
    copy->activeSelf_ = activeSelf_;
    copy->activeInHierarchy_ = activeSelf_;
    copy->rect = rect;
    copy->dontDestroyOnLoad = dontDestroyOnLoad;
    for (const auto& c : components_) copy->AddComponent(c->Clone(), false);
    for (const auto& child : children_) {
        auto childCopy = child->CloneUnawake();
        childCopy->parent_ = copy.get();
        childCopy->activeInHierarchy_ = childCopy->activeSelf_ && copy->activeInHierarchy_;
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<Node> Node::Clone() const {
    auto copy = CloneUnawake();
    copy->AwakeTree();
    // OnEnable runs after every Awake, as the copy is complete by then.
    struct Enabler {
        // An inactive node ends the descent, so nothing below it receives OnEnable.
        static void Run(Node& n) {
            if (!n.activeInHierarchy_) return;
            n.CallEnable(true);
            for (size_t i = 0; i < n.children_.size(); ++i) Run(*n.children_[i]);
        }
    };
    Enabler::Run(*copy);
    return copy;
}

Rect Node::ParentRect() const {
    return parent_ ? parent_->LocalRect() : Rect{};
}

Rect Node::LocalRect() const {
    return rect.LayoutIn(ParentRect());
}

Transform2D Node::WorldTransform() const {
    if (!parent_) return rect.LocalTransform(Rect{});
    return parent_->WorldTransform().Then(rect.LocalTransform(parent_->LocalRect()));
}

Rect Node::WorldRect() const {
    return WorldTransform().Apply(LocalRect());
}

// The pivot point lies in the parent's space and does not move under the node's own scale, so only
// the parent's transform applies.
Vec2 Node::WorldPosition() const {
    Rect parentRect = ParentRect();
    Vec2 pivotPoint = rect.AnchorPoint(parentRect) + rect.localPosition;
    return parent_ ? parent_->WorldTransform().Apply(pivotPoint) : pivotPoint;
}

void Node::SetWorldPosition(Vec2 position) {
    Vec2 local = parent_ ? parent_->WorldTransform().Inverse(position) : position;
    // localPosition is measured from the anchor point, so that is subtracted. With an unscaled,
    // unshifted parent and the anchor point at 360, position 400 stores 40.
    rect.localPosition = local - rect.AnchorPoint(ParentRect());
}

}  // namespace host
