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
    if (!node) return false;
    if (auto* button = node->GetComponent<host::Button>()) {
        button->Click();
        return true;
    }
    if (auto* toggle = node->GetComponent<host::Toggle>()) {
        toggle->Click();
        return true;
    }
    return false;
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
