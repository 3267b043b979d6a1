// A scrolling list: the node is the visible window (its children are clipped to it) and
// `content` names the child that moves. Dragging or the mouse wheel scrolls it within its
// bounds; with `inertia` on, a drag that lets go while moving carries on and slows down
// (`decelerationRate` is the share of the speed kept after one second) and stops dead at the
// first or last row, never past it. With `layout` on, the content's active children are stacked from the top (or from
// the left) with `spacing` between them and `padding` around, and the content grows to fit.
#pragma once

#include "host/ui/Component.h"

#include <string>

namespace host {

class Node;

class ScrollList final : public Component {
public:
    std::string content = "Content";
    bool vertical = true;
    bool layout = false;
    float spacing = 0.0f;
    float padding = 0.0f;
    float wheelStep = 60.0f;
    bool inertia = false;
    float decelerationRate = 0.135f;

    std::string_view TypeName() const override { return "ScrollList"; }
    std::unique_ptr<Component> Clone() const override;
    bool IsRaycastTarget() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void Update(const FrameTime& time) override;
    void LateUpdate(const FrameTime&) override { Arrange(); }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnScroll(Vec2 delta) override;

    // How far the content has moved from its start, in design units (0 at the top or left).
    float Offset() const;
    void SetOffset(float offset);
    // The largest offset: how much of the content does not fit in the window.
    float MaxOffset() const;
    // Lays out the content now (also done after every update).
    void Arrange();
    // The glide speed in design units a second (positive: the offset grows); 0 at rest.
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }
    // Stops a glide where it is.
    void StopMovement() { velocity_ = 0.0f; }

private:
    Node* Content() const;
    bool dragging_ = false;
    float velocity_ = 0.0f;
    float dragMoved_ = 0.0f;  // offset change from drags since the last update
};

}  // namespace host
