// A text on a node: UTF-8, font size in design units, colour, alignment and wrapping. A text
// from a template may name a localization id (`l10nKey`); the template library fills `text`
// from it when the template is instantiated. The renderer keeps rasterised texts in a cache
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
    // Decimal text id of the localization table, or empty.
    std::string l10nKey;

    std::string_view TypeName() const override { return "Text"; }
    std::unique_ptr<Component> Clone() const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    bool SetAnimatedValue(std::string_view property, float value) override;
};

}  // namespace host
