/*
 * Finds the control under a pointer and carries one press from down through moves to release,
 * ending it as a click or a drag. HitNode picks a node, then Find climbs from it to a component
 * that takes the event. The chosen components are held as Targets with their node's life token,
 * and Valid is asked again after callbacks because a handler may destroy the node. Focus follows
 * the same scheme and changes on release.
 */
#include "host/ui/PointerInput.h"

#include "host/ui/InputField.h"
#include "host/ui/Node.h"
#include "host/ui/ScrollList.h"
#include "host/ui/TransparencyGroup.h"

#include <cmath>

namespace host {

namespace {

// Walks the subtree front to back (last child first) and returns the first node that catches
// the pointer at `p`. `clip` is the area that clipping scroll lists leave visible.
Node* HitNode(Node& node, Vec2 p, const Transform2D& parentWorld, const Rect& parentRect, const Rect* clip) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return nullptr;
    // A group that does not block raycasts takes its whole subtree out of the search, so nodes
    // behind it can be hit.
    auto* group = node.GetComponent<TransparencyGroup>();
    if (group && !group->blocksRaycasts) return nullptr;
    Rect localRect = node.rect.LayoutIn(parentRect);
    Transform2D world = parentWorld.Then(node.rect.LocalTransform(parentRect));
    Rect worldRect = world.Apply(localRect);
    Rect childClip;
    const Rect* clipForChildren = clip;
    if (node.GetComponent<ScrollList>()) {
        // A list narrows the clip for its children only, and nested lists intersect. The list
        // itself is tested against the clip it was given.
        childClip = clip ? clip->Intersect(worldRect) : worldRect;
        clipForChildren = &childClip;
    }
    // Children are tried before this node's own rectangle is checked, so a child reaching outside
    // its parent can still be hit.
    for (size_t i = node.ChildCount(); i-- > 0;) {
        if (Node* hit = HitNode(*node.Child(i), p, world, localRect, clipForChildren)) return hit;
    }
    if (clip && !clip->Contains(p)) return nullptr;
    if (!worldRect.Contains(p)) return nullptr;
    for (const auto& c : node.Components()) {
        if (c->IsRaycastTarget()) return &node;
    }
    return nullptr;
}

bool GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        auto* g = n->GetComponent<TransparencyGroup>();
        if (g && !g->interactable) return false;
    }
    return true;
}

}  // namespace

Node* PointerInput::HitTest(Vec2 position) const {
    Rect parentRect{};
    return HitNode(root_, position, Transform2D{}, parentRect, nullptr);
}

Component* PointerInput::TapTargetAt(Vec2 position) const { return Find(HitTest(position), false).component; }

PointerInput::Target PointerInput::Find(Node* hit, bool drag) const {
    for (Node* n = hit; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            bool takes = drag ? c->HandlesDrag() : c->HandlesClick();
            if (!takes) continue;
            // The nearest component that takes the event settles the search. If it is disabled,
            // the result is empty and no ancestor gets the press instead.
            if (!c->Interactable() || !GroupsAllowInteraction(*n)) return Target{};
            return Target{c.get(), n->LifeToken()};
        }
    }
    return Target{};
}

void PointerInput::PointerDown(int pointerId, Vec2 position) {
    onPress.Invoke(position);
    if (pressing_) return;  // one press at a time drives the controls
    pressing_ = true;
    pointerId_ = pointerId;
    pressPosition_ = position;
    lastPosition_ = position;
    dragging_ = false;
    Node* hit = HitTest(position);
    press_ = Find(hit, false);
    drag_ = Find(hit, true);
    PointerEvent e{pointerId, position, position, {}};
    if (press_.Valid()) press_.component->OnPointerDown(e);
    // One component may take both clicks and drags; the comparison keeps it from getting the event
    // twice.
    if (drag_.Valid() && drag_.component != press_.component) drag_.component->OnPointerDown(e);
}

void PointerInput::PointerMove(int pointerId, Vec2 position) {
    if (!pressing_ || pointerId != pointerId_) return;
    PointerEvent e{pointerId, position, pressPosition_, position - lastPosition_};
    lastPosition_ = position;
    if (!dragging_) {
        Vec2 moved = position - pressPosition_;
        if (std::hypot(moved.x, moved.y) < dragThreshold || !drag_.Valid()) return;
        dragging_ = true;
        // The press becomes a drag: a button under it is released without a click.
        if (press_.Valid() && press_.component != drag_.component) {
            press_.component->OnPointerUp(e);
            press_ = Target{};
        }
        // The first drag event covers the whole way from the press. With a threshold of 12, moves
        // of 5 and then 8 along a line begin the drag with a delta of 13, so the distance moved
        // before it is not lost.
        e.delta = position - pressPosition_;
        drag_.component->OnBeginDrag(e);
    }
    if (drag_.Valid()) drag_.component->OnDrag(e);
}

void PointerInput::PointerUp(int pointerId, Vec2 position) {
    if (!pressing_ || pointerId != pointerId_) return;
    pressing_ = false;
    PointerEvent e{pointerId, position, pressPosition_, position - lastPosition_};
    // Copied and cleared before any callback, so a handler that causes new pointer events does not
    // meet the old targets.
    Target press = press_;
    Target drag = drag_;
    press_ = Target{};
    drag_ = Target{};
    if (dragging_) {
        if (drag.Valid()) drag.component->OnEndDrag(e);
        if (drag.Valid()) drag.component->OnPointerUp(e);
        return;
    }
    if (drag.Valid() && drag.component != press.component) drag.component->OnPointerUp(e);
    if (!press.Valid()) {
        Blur();
        return;
    }
    press.component->OnPointerUp(e);
    // A click needs the release over the same control.
    Node* hit = HitTest(position);
    Target now = Find(hit, false);
    // A release over another control ends here, with no click and no change of focus.
    if (now.component != press.component || !press.Valid()) return;
    auto* field = dynamic_cast<InputField*>(press.component);
    if (field) {
        SetFocus(field);
    } else {
        Blur();
    }
    if (press.Valid()) press.component->OnPointerClick(e);
}

void PointerInput::Scroll(Vec2 position, Vec2 delta) {
    Target target = Find(HitTest(position), true);
    if (target.Valid()) target.component->OnScroll(delta);
}

InputField* PointerInput::Focused() const {
    // The cast holds because SetFocus, the only place that stores a component in focus_, takes an
    // InputField.
    return focus_.Valid() ? static_cast<InputField*>(focus_.component) : nullptr;
}

// The field must not be null. Moving focus between two fields sends no onTextFocus signal, as some
// field has the focus throughout.
void PointerInput::SetFocus(InputField* field) {
    InputField* old = Focused();
    if (old == field) return;
    if (old) old->Blur();
    focus_ = Target{field, field->GetNode().LifeToken()};
    field->Focus();
    if (!old) onTextFocus.Invoke(true);
}

void PointerInput::Blur() {
    InputField* old = Focused();
    // Cleared first, so the old field's handler already finds nothing focused.
    focus_ = Target{};
    if (old) {
        old->Blur();
        onTextFocus.Invoke(false);
    }
}

void PointerInput::TextInput(std::string_view utf8) {
    if (InputField* field = Focused()) field->Type(utf8);
}

void PointerInput::Backspace() {
    if (InputField* field = Focused()) field->Backspace();
}

void PointerInput::Submit() {
    Blur();
}

}  // namespace host
