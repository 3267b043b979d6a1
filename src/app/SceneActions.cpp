#include "app/SceneActions.h"

#include "host/Files.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/Toggle.h"

#include <stdexcept>

namespace mg::app {

namespace {

// Whether `hit` is `node` or lies below it.
bool IsWithin(const host::Node* hit, const host::Node& node) {
    for (; hit; hit = hit->Parent()) {
        if (hit == &node) return true;
    }
    return false;
}

// Presses and releases at the node's centre; whether the press landed on the node (nothing
// above it took it).
bool Tap(host::Scene& scene, const host::Node& node) {
    const host::Vec2 centre = node.WorldRect().Center();
    const bool reached = IsWithin(scene.Input().HitTest(centre), node);
    scene.Input().PointerDown(0, centre);
    scene.Input().PointerUp(0, centre);
    return reached;
}

}  // namespace

bool ClickNode(host::Scene& scene, const std::string& path) {
    host::Node* node = scene.Find(path);
    if (!node || !node->ActiveInHierarchy()) return false;
    auto* button = node->GetComponent<host::Button>();
    auto* toggle = node->GetComponent<host::Toggle>();
    if (!button && !toggle) return false;
    // A real tap at the node's centre, so whatever would stop a finger (a backdrop above it,
    // a pop-up on its way out, a control that is not interactable) stops this one too.
    bool clicked = false;
    host::Subscription onClick;
    if (button) onClick = button->onClick.Subscribe([&clicked] { clicked = true; });
    const bool reached = Tap(scene, *node);
    // A toggle that is already on in its group takes the tap and stays on.
    return button ? clicked : reached && toggle->Interactable();
}

bool TypeInto(host::Scene& scene, const std::string& path, std::string_view text) {
    host::Node* node = scene.Find(path);
    auto* field = node && node->ActiveInHierarchy() ? node->GetComponent<host::InputField>() : nullptr;
    if (!field) return false;
    // Tapped to get the keyboard, as a person does; a pop-up above it takes the tap instead.
    Tap(scene, *node);
    if (scene.Input().Focused() != field) return false;
    field->SetText("");
    scene.Input().TextInput(text);
    scene.Input().Submit();
    return true;
}

void DrawToPng(host::Scene& scene, const host::Assets& assets, const std::filesystem::path& out) {
    const std::filesystem::path font = host::FontLibrary::FindDefault(assets);
    if (font.empty()) throw std::runtime_error("no Chinese font found (Fonts/wqy-microhei.ttc in the assets, or the system's)");
    host::FontLibrary fonts(font);
    const host::Vec2 design = scene.DesignSize();
    host::SoftwareCanvas canvas(int(design.x), int(design.y));
    host::SceneRenderer renderer(canvas.Renderer(), assets, fonts);
    renderer.Draw(scene);
    std::string error;
    if (!canvas.SavePng(out, &error)) throw std::runtime_error("cannot write " + out.string() + ": " + error);
}

}  // namespace mg::app
