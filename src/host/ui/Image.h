// A picture on a node: a sprite from a sprite sheet, or a plain colour when there is none,
// tinted by `color`. Images catch the pointer by default, so a full-screen backdrop stops taps
// from reaching the screen beneath.
#pragma once

#include "host/ui/Component.h"
#include "host/ui/Material.h"
#include "host/ui/SpriteSheet.h"

#include <memory>
#include <optional>

namespace host {

enum class ImageMode {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // corners kept at their size, edges and centre stretched (needs a sprite border)
};

class Image final : public Component {
public:
    Color color;
    std::optional<Sprite> sprite;
    ImageMode mode = ImageMode::Simple;
    bool preserveAspect = false;
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    std::string_view TypeName() const override { return "Image"; }
    std::unique_ptr<Component> Clone() const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    bool SetAnimatedValue(std::string_view property, float value) override;
    // The material, made on first use (the material animator writes into it).
    Material& EnsureMaterial();
};

}  // namespace host
