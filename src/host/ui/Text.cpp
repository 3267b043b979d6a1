/*
 * Copies a text component field by field and lets an animation drive its colour channels and font
 * size by property name. Clone names each field by hand, so a field added to the class keeps its
 * default in copies until it is added there.
 */
#include "host/ui/Text.h"

namespace host {

std::unique_ptr<Component> Text::Clone() const {
    auto copy = std::make_unique<Text>();
    copy->text = text;
    copy->fontSize = fontSize;
    copy->color = color;
    copy->alignment = alignment;
    copy->verticalAlignment = verticalAlignment;
    copy->wrap = wrap;
    copy->lineSpacing = lineSpacing;
    copy->raycastTarget = raycastTarget;
    return copy;
}

bool Text::SetAnimatedValue(std::string_view property, float value) {
    if (property == "alpha" || property == "color.a") { color.a = value; return true; }
    if (property == "color.r") { color.r = value; return true; }
    if (property == "color.g") { color.g = value; return true; }
    if (property == "color.b") { color.b = value; return true; }
    if (property == "fontSize") { fontSize = value; return true; }
    return false;
}

}  // namespace host
