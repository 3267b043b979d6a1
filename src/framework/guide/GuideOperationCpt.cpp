/*
 * Runs a chain of guide operations as an overlay that follows one target element. StartOperation
 * looks up the first row and hands it to Begin, which resets the search; LateUpdate then keeps the
 * target fresh and has Follow redraw the shades, tap area and hint around it. A tap, or a search
 * that runs out, passes the row's Next_Ref back to Begin, and a null row ends the chain through
 * End. Setup must run first, because the other methods use the parts it finds.
 */
#include "framework/guide/GuideOperationCpt.h"

#include "config/guide/GuideOperationConfig.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

namespace {

host::Node& NodeOf(host::Node& root, std::string_view path) {
    host::Node* node = root.Find(path);
    if (!node) throw std::runtime_error("guide overlay " + root.Path() + ": no " + std::string(path));
    return *node;
}

template <class T>
T& PartOf(host::Node& root, std::string_view path) {
    T* part = NodeOf(root, path).GetComponent<T>();
    if (!part) throw std::runtime_error("guide overlay " + root.Path() + ": " + std::string(path) + " is not of the expected kind");
    return *part;
}

// Lays `node` over the design-space rectangle `world`, whatever its anchors were.
void PlaceAt(host::Node& node, const host::Rect& world) {
    // World sizes are turned into the parent's own units by the ratio between its two rectangles.
    // With a parent 960 wide in the world and 1920 locally, sx is 0.5, so a world offset of 100
    // becomes 200. A parent without size gets ratio 1, which avoids dividing by zero.
    const host::Rect parent = node.Parent() ? node.Parent()->WorldRect() : host::Rect{};
    const host::Rect parentLocal = node.Parent() ? node.Parent()->LocalRect() : host::Rect{};
    const float sx = parentLocal.size.x > 0 ? parent.size.x / parentLocal.size.x : 1.0f;
    const float sy = parentLocal.size.y > 0 ? parent.size.y / parentLocal.size.y : 1.0f;
    // With both anchors on one point, sizeDelta is the full size and not a margin against the
    // parent.
    node.rect.anchorMin = node.rect.anchorMax = {0.0f, 0.0f};
    node.rect.pivot = {0.0f, 0.0f};
    node.rect.localScale = {1.0f, 1.0f};
    node.rect.localPosition = {(world.min.x - parent.min.x) / sx, (world.min.y - parent.min.y) / sy};
    node.rect.sizeDelta = {std::max(0.0f, world.size.x / sx), std::max(0.0f, world.size.y / sy)};
}

}  // namespace

void GuideOperationCpt::Setup(Services services) {
    services_ = std::move(services);
    host::Node& root = GetNode();
    maskBtn = &PartOf<host::Button>(root, "maskBtn");
    tapBtn = &PartOf<host::Button>(root, "tapBtn");
    maskImage = &PartOf<host::Image>(root, "maskImage");
    const char* sides[4] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i) shades_[i] = &NodeOf(root, std::string("maskImage/") + sides[i]);
    // Frame is optional and tested for null wherever it is used; the other parts throw when the
    // template lacks them.
    frame_ = root.Find("Frame");
    dialogue = &NodeOf(root, "dialogue");
    dialogueText = &PartOf<host::Text>(*dialogue, "dialogueText");
    tap_ = tapBtn->onClick.Subscribe([this] { TapTarget(); });
}

// An id without a row reaches Begin as null, so the overlay closes again and EventOnGuideEnd fires
// before this call returns.
void GuideOperationCpt::StartOperation(int32_t operationId) {
    const auto* op = services_.operations ? services_.operations->GetOrDefault(operationId) : nullptr;
    GetNode().SetActive(true);
    Begin(op);
}

void GuideOperationCpt::Begin(const cfg::guide::GuideOperationConfig* op) {
    curOperation = op;
    nodeTransform = nullptr;
    if (!op) {
        End();
        return;
    }
    // The allowance is set here only, so it covers the whole operation: finding the element and
    // losing it again does not refill it.
    blocked = kLookFrames;
    Look();
    Follow();
}

void GuideOperationCpt::Look() {
    nodeTransform = services_.findTarget ? services_.findTarget(*curOperation) : nullptr;
    // The weak token is what tells a destroyed node from a live one, so it must be checked before
    // the raw pointer is followed.
    targetLife_ = nodeTransform ? nodeTransform->LifeToken() : std::weak_ptr<void>();
}

void GuideOperationCpt::LateUpdate(const host::FrameTime&) {
    if (!curOperation) return;
    // The element may have gone with its page, or been hidden: look for it again.
    if (nodeTransform && (targetLife_.expired() || !nodeTransform->ActiveInHierarchy())) nodeTransform = nullptr;
    if (!nodeTransform) {
        Look();
        // Each frame without a target costs one from the allowance; after the 30th the guide skips
        // to the next operation, so a missing element cannot hold the player under a dark screen.
        if (!nodeTransform && --blocked <= 0) {
            if (services_.log) services_.log->Error("NodePath cant found, operationId:" + std::to_string(curOperation->Id));
            Begin(curOperation->Next_Ref);
            return;
        }
    }
    Follow();
}

void GuideOperationCpt::Follow() {
    host::Node& root = GetNode();
    const host::Rect screen = root.WorldRect();
    if (!nodeTransform) {
        // Still looking: the whole screen stays dark and nothing can be tapped.
        tapBtn->GetNode().SetActive(false);
        if (frame_) frame_->SetActive(false);
        dialogue->SetActive(false);
        PlaceAt(*shades_[0], screen);
        // The first shade covers everything, so the other three shrink to nothing.
        for (int i = 1; i < 4; ++i) PlaceAt(*shades_[i], {});
        return;
    }
    // Clipped to the screen, so an element that is partly outside gets a hole over its visible
    // part only.
    const host::Rect hole = nodeTransform->WorldRect().Intersect(screen);
    const host::Vec2 lo = hole.min;
    const host::Vec2 hi = hole.Max();
    const host::Vec2 smin = screen.min;
    const host::Vec2 smax = screen.Max();
    // Y grows upward. The top and bottom strips take the full width and the side strips only the
    // hole's height, so none overlap. On a 1000 by 600 screen at the origin, a 300 by 50 hole at
    // (200, 100) gives a top strip 450 high from y 150, a bottom one 100 high, a left one 200 wide
    // and a right one 500 wide.
    PlaceAt(*shades_[0], {{smin.x, hi.y}, {screen.size.x, smax.y - hi.y}});
    PlaceAt(*shades_[1], {{smin.x, smin.y}, {screen.size.x, lo.y - smin.y}});
    PlaceAt(*shades_[2], {{smin.x, lo.y}, {lo.x - smin.x, hole.size.y}});
    PlaceAt(*shades_[3], {{hi.x, lo.y}, {smax.x - hi.x, hole.size.y}});
    // The hole's size as a share of the overlay, for a mask material that cuts it itself.
    host::Material& material = maskImage->EnsureMaterial();
    material.SetFloat("_Width", screen.size.x > 0 ? hole.size.x / screen.size.x : 0.0f);
    material.SetFloat("_Height", screen.size.y > 0 ? hole.size.y / screen.size.y : 0.0f);
    tapBtn->GetNode().SetActive(true);
    PlaceAt(tapBtn->GetNode(), hole);
    if (frame_) {
        frame_->SetActive(true);
        // A margin of 8 on each side, hence 16 more in width and height.
        PlaceAt(*frame_, {{lo.x - 8, lo.y - 8}, {hole.size.x + 16, hole.size.y + 16}});
    }
    const bool hint = !curOperation->Content.empty();
    dialogue->SetActive(hint);
    if (hint) {
        const float height = services_.onMainPanel && services_.onMainPanel() ? 0.2f : 0.5f;
        dialogue->rect.anchorMin = dialogue->rect.anchorMax = {0.5f, height};
        dialogue->rect.localPosition = {curOperation->ContentPos.x, curOperation->ContentPos.y};
        dialogueText->text = curOperation->Content;
    }
}

void GuideOperationCpt::TapTarget() {
    if (!curOperation || !nodeTransform || targetLife_.expired()) return;
    host::Node& target = *nodeTransform;
    // Read before the handlers run, since one of them may close the guide and clear curOperation.
    const auto* next = curOperation->Next_Ref;
    // What a finger on the element would do: its button's click, its toggle switched on, and
    // any other tap handler it has.
    host::PointerEvent click;
    click.position = click.pressPosition = target.WorldRect().Center();
    for (const auto& component : target.Components()) {
        if (auto* button = dynamic_cast<host::Button*>(component.get())) {
            button->Click();
        } else if (auto* toggle = dynamic_cast<host::Toggle*>(component.get())) {
            // Switched on, never flipped: a toggle that is already on stays on.
            if (toggle->interactable) toggle->SetIsOn(true);
        } else if (component->HandlesClick() && component->Interactable()) {
            component->OnPointerClick(click);
        }
        if (curOperation == nullptr) return;  // the element's action closed the guide
    }
    Begin(next);
}

void GuideOperationCpt::Close() {
    curOperation = nullptr;
    nodeTransform = nullptr;
    GetNode().SetActive(false);
}

// Unlike Close, this tells the listeners. The event comes last, when the state is already cleared,
// so a handler that starts another operation is not undone here.
void GuideOperationCpt::End() {
    if (dialogueText) dialogueText->text.clear();
    Close();
    EventOnGuideEnd.Invoke();
}

}  // namespace mg
