/*
 * Scrolls a child node by moving its localPosition along one axis. The offset is never stored:
 * Offset reads it from that position, and drags, the wheel, glides and layout change it through
 * SetOffset, which clamps it. OnDrag sums the movement between updates, Update turns that sum into
 * a speed while dragging and into a glide after release, and Arrange runs in LateUpdate, once the
 * frame's movement is done.
 */
#include "host/ui/ScrollList.h"

#include "host/ui/Node.h"

#include "host/ui/FrameTime.h"

#include <algorithm>
#include <cmath>

namespace host {

// Copies the settings only, so a clone of a moving list starts at rest.
std::unique_ptr<Component> ScrollList::Clone() const {
    auto copy = std::make_unique<ScrollList>();
    copy->content = content;
    copy->vertical = vertical;
    copy->layout = layout;
    copy->spacing = spacing;
    copy->padding = padding;
    copy->wheelStep = wheelStep;
    copy->inertia = inertia;
    copy->decelerationRate = decelerationRate;
    return copy;
}

Node* ScrollList::Content() const {
    return HasNode() ? GetNode().Find(content) : nullptr;
}

float ScrollList::Offset() const {
    Node* c = Content();
    if (!c) return 0.0f;
    // Scrolling on moves vertical content up (+y) but horizontal content left (-x). The sign flip
    // keeps the offset positive both ways: x = -120 is offset 120.
    return vertical ? c->rect.localPosition.y : -c->rect.localPosition.x;
}

float ScrollList::MaxOffset() const {
    Node* c = Content();
    if (!c) return 0.0f;
    Rect view = GetNode().LocalRect();
    Rect box = c->LocalRect();
    float extent = vertical ? box.size.y - view.size.y : box.size.x - view.size.x;
    // Content shorter than the window gives 0, never a negative limit, which std::clamp in
    // SetOffset could not take.
    return std::max(0.0f, extent);
}

void ScrollList::SetOffset(float offset) {
    Node* c = Content();
    if (!c) return;
    offset = std::clamp(offset, 0.0f, MaxOffset());
    if (vertical) {
        c->rect.localPosition.y = offset;
    } else {
        c->rect.localPosition.x = -offset;
    }
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
    // A finger on a gliding list catches it.
    dragging_ = true;
    velocity_ = 0.0f;
    dragMoved_ = 0.0f;
}

void ScrollList::OnDrag(const PointerEvent& e) {
    // Dragging up (positive y) reveals what is below: the offset grows.
    float before = Offset();
    SetOffset(before + (vertical ? e.delta.y : -e.delta.x));
    // Measured after clamping, so pulling against an end adds no speed.
    dragMoved_ += Offset() - before;
}

void ScrollList::Update(const FrameTime& time) {
    float dt = time.deltaTime;
    // With 12 units moved in 0.016 s the finger does 750 a second: from rest the speed becomes
    // 600, then 720 on the next such frame. A finger held still cuts it to a fifth each frame.
    if (dragging_) {
        // The speed of the finger, smoothed over the last frames, is what a release carries on.
        if (dt > 0.0f) velocity_ = velocity_ * 0.2f + (dragMoved_ / dt) * 0.8f;
        dragMoved_ = 0.0f;
        return;
    }
    if (!inertia || velocity_ == 0.0f || dt <= 0.0f) {
        velocity_ = 0.0f;
        return;
    }
    float before = Offset();
    SetOffset(before + velocity_ * dt);
    float after = Offset();
    // Falling short of the wanted offset means SetOffset clamped it; the tolerance absorbs float
    // rounding.
    bool blocked = std::abs(after - (before + velocity_ * dt)) > 0.001f;
    // Raising to the power dt makes the slowdown independent of frame rate: at 0.135, half a
    // second keeps about 0.37, whether taken in one step or many.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // At an end, or too slow to see: at rest.
    if (blocked || std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
}

void ScrollList::OnScroll(Vec2 delta) {
    SetOffset(Offset() - (vertical ? delta.y : delta.x) * wheelStep);
}

void ScrollList::Arrange() {
    if (!layout) return;
    Node* c = Content();
    if (!c) return;
    float cursor = padding;
    bool any = false;
    for (size_t i = 0; i < c->ChildCount(); ++i) {
        Node* item = c->Child(i);
        if (!item->ActiveSelf()) continue;
        if (any) cursor += spacing;
        any = true;
        if (vertical) {
            // Anchors and pivot go to the top edge so that -cursor is the distance down from it;
            // the cross axis is left alone.
            item->rect.anchorMin = {item->rect.anchorMin.x, 1.0f};
            item->rect.anchorMax = {item->rect.anchorMax.x, 1.0f};
            item->rect.pivot.y = 1.0f;
            item->rect.localPosition.y = -cursor;
            cursor += item->rect.sizeDelta.y * item->rect.localScale.y;
        } else {
            item->rect.anchorMin = {0.0f, item->rect.anchorMin.y};
            item->rect.anchorMax = {0.0f, item->rect.anchorMax.y};
            item->rect.pivot.x = 0.0f;
            item->rect.localPosition.x = cursor;
            cursor += item->rect.sizeDelta.x * item->rect.localScale.x;
        }
    }
    cursor += padding;
    // The content keeps its anchors; its length along the scroll axis becomes the items' total.
    if (vertical) {
        // The anchors already give the content part of the window's length, so only the rest goes
        // into sizeDelta: a total of 800 in a 500 window, anchored 0 to 1, gives 300.
        float anchorSpan = c->rect.anchorMax.y - c->rect.anchorMin.y;
        c->rect.sizeDelta.y = cursor - anchorSpan * GetNode().LocalRect().size.y;
    } else {
        float anchorSpan = c->rect.anchorMax.x - c->rect.anchorMin.x;
        c->rect.sizeDelta.x = cursor - anchorSpan * GetNode().LocalRect().size.x;
    }
    // The content may have shrunk, so the old offset is clamped to the new limit.
    SetOffset(Offset());
}

}  // namespace host
