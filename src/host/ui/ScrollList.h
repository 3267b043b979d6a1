// A scrolling list: the node is the visible window (its children are clipped to it) and
// `content` names the child that moves. Dragging or the mouse wheel scrolls it within its
// bounds. With `layout` on, the content's active children are stacked from the top (or from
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

    std::string_view TypeName() const override { return "ScrollList"; }
    std::unique_ptr<Component> Clone() const override;
    bool IsRaycastTarget() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void LateUpdate(const FrameTime&) override { Arrange(); }
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(Vec2 delta) override;

    // How far the content has moved from its start, in design units (0 at the top or left).
    float Offset() const;
    void SetOffset(float offset);
    // The largest offset: how much of the content does not fit in the window.
    float MaxOffset() const;
    // Lays out the content now (also done after every update).
    void Arrange();

private:
    Node* Content() const;
};

}  // namespace host
