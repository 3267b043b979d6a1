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
    const bool wasOn = toggle && toggle->IsOn();
    const host::Vec2 centre = node->WorldRect().Center();
    scene.Input().PointerDown(0, centre);
    scene.Input().PointerUp(0, centre);
    if (toggle && !button) clicked = toggle->IsOn() != wasOn;
    return clicked;
}

bool TypeInto(host::Scene& scene, const std::string& path, std::string_view text) {
    host::Node* node = scene.Find(path);
    auto* field = node ? node->GetComponent<host::InputField>() : nullptr;
    if (!field) return false;
    field->Focus();
    field->SetText("");
    field->Type(text);
    field->Blur();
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
