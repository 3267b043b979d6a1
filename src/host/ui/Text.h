// A text on a node: UTF-8, font size in design units, colour, alignment and wrapping. The
// renderer keeps rasterised texts in a cache
// keyed by their content, so a text that does not change is not rasterised again.
#pragma once

#include "host/ui/Component.h"

#include <string>

namespace host {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text final : public Component {
public:
    std::string text;
    float fontSize = 28.0f;
    Color color;
    HAlign alignment = HAlign::Center;
    VAlign verticalAlignment = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool raycastTarget = false;

    std::string_view TypeName() const override { return "Text"; }
    std::unique_ptr<Component> Clone() const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    bool SetAnimatedValue(std::string_view property, float value) override;
};

}  // namespace host
