#include "host/ui/Image.h"

namespace host {

std::unique_ptr<Component> Image::Clone() const {
    auto copy = std::make_unique<Image>();
    copy->color = color;
    copy->sprite = sprite;
    copy->mode = mode;
    copy->preserveAspect = preserveAspect;
    copy->raycastTarget = raycastTarget;
    if (material) copy->material = std::make_shared<Material>(*material);
    return copy;
}

bool Image::SetAnimatedValue(std::string_view property, float value) {
    if (property == "alpha" || property == "color.a") { color.a = value; return true; }
    if (property == "color.r") { color.r = value; return true; }
    if (property == "color.g") { color.g = value; return true; }
    if (property == "color.b") { color.b = value; return true; }
    return false;
}

Material& Image::EnsureMaterial() {
    if (!material) material = std::make_shared<Material>();
    return *material;
}

}  // namespace host
