// Turns pointer presses, moves and releases (mouse or touch, already in design coordinates)
// into clicks and drags on the scene's controls. A press goes to the topmost active node that
// catches the pointer, then up to the nearest control that takes it; a press that moves far
// enough becomes a drag of the nearest draggable control (a scroll list, a slider) and is no
// longer a click. Also routes typed text to the focused input field.
#pragma once

#include "host/ui/Component.h"
#include "host/Event.h"

#include <memory>
#include <string_view>

namespace host {

class InputField;
class Node;

class PointerInput {
public:
    explicit PointerInput(Node& root) : root_(root) {}

    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    void Scroll(Vec2 position, Vec2 delta);
    void TextInput(std::string_view utf8);
    void Backspace();
    // Return key: ends editing of the focused field.
    void Submit();

    // The topmost node under `position` that catches the pointer, or none.
    Node* HitTest(Vec2 position) const;
    // The control a tap at `position` would press (a button, toggle, input field...), or none:
    // what a finger reaches there, with covers, hidden and non-interactable controls in the way.
    Component* TapTargetAt(Vec2 position) const;
    InputField* Focused() const;
    void Blur();

    // Every press anywhere (the tap effect listens).
    Signal<Vec2> onPress;
    // The focused input field changed: true when one has the focus (phones show the keyboard).
    Signal<bool> onTextFocus;
    // Moves under this distance (design units) keep a press a click.
    float dragThreshold = 12.0f;

private:
    struct Target {
        Component* component = nullptr;
        std::weak_ptr<void> alive;
        bool Valid() const { return component && !alive.expired(); }
    };
    Target Find(Node* hit, bool drag) const;
    void SetFocus(InputField* field);

    Node& root_;
    bool pressing_ = false;
    int pointerId_ = 0;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool dragging_ = false;
    Target press_;
    Target drag_;
    Target focus_;
};

}  // namespace host
