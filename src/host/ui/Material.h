// Named drawing parameters of an image (a tint colour, float parameters, a texture's offset and
// tiling), written by the material animator and read by the renderer. The renderer uses
// "_Color" (multiplied into the tint) and "_MainTex" (scrolls and tiles the sprite); other
// names are kept for effects that read them.
#pragma once

#include "host/ui/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace host {

struct TextureTransform {
    Vec2 offset;
    Vec2 tiling{1.0f, 1.0f};
};

class Material {
public:
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    void SetTextureOffset(std::string_view name, Vec2 offset) { textures_[std::string(name)].offset = offset; }
    void SetTextureScale(std::string_view name, Vec2 tiling) { textures_[std::string(name)].tiling = tiling; }

    const Color* GetColor(std::string_view name) const;
    const float* GetFloat(std::string_view name) const;
    const TextureTransform* GetTexture(std::string_view name) const;

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureTransform, std::less<>> textures_;
};

}  // namespace host
