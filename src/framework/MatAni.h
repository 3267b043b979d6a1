// Copies animated values into the material of the image on its object, every frame: a colour,
// up to five floats and two textures' offset and tiling, each under its property name. An
// animation clip drives the values; a name left empty skips its property.
#pragma once

#include "host/ui/Component.h"

#include <string>

namespace host {
class Material;
}

namespace mg {

class MatAni final : public host::Component {
public:
    std::string colorName;
    host::Color colorValue;
    std::string paraName;
    std::string paraName1;
    std::string paraName2;
    std::string paraName3;
    std::string paraName4;
    float value = 0.0f;
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
    float value4 = 0.0f;
    std::string texName;
    host::Vec2 texOffsetValue;
    host::Vec2 texTilingValue{1.0f, 1.0f};
    std::string texName1;
    host::Vec2 texOffsetValue1;
    host::Vec2 texTilingValue1{1.0f, 1.0f};

    std::string_view TypeName() const override { return "MatAni"; }
    std::unique_ptr<host::Component> Clone() const override;
    void LateUpdate(const host::FrameTime&) override { Apply(); }
    // Animation tracks address the fields by name ("value1", "colorValue.a", "texOffsetValue.x").
    bool SetAnimatedValue(std::string_view property, float v) override;

    // Writes the values into the material now; none when the object has no image.
    void Apply();
    host::Material* Mat() const;
};

}  // namespace mg
