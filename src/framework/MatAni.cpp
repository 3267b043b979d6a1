/*
 * Holds a set of plain fields that an animation writes by name through SetAnimatedValue, and
 * pushes them into the image's material in Apply. The two halves meet only in the fields: a
 * written value reaches the material at the next Apply, which LateUpdate calls.
 */
#include "framework/MatAni.h"

#include "host/ui/Image.h"
#include "host/ui/Node.h"

namespace mg {

// Copies field by field, so a field added to the class must be added here too, or clones keep its
// default.
std::unique_ptr<host::Component> MatAni::Clone() const {
    auto copy = std::make_unique<MatAni>();
    copy->colorName = colorName;
    copy->colorValue = colorValue;
    copy->paraName = paraName;
    copy->paraName1 = paraName1;
    copy->paraName2 = paraName2;
    copy->paraName3 = paraName3;
    copy->paraName4 = paraName4;
    copy->value = value;
    copy->value1 = value1;
    copy->value2 = value2;
    copy->value3 = value3;
    copy->value4 = value4;
    copy->texName = texName;
    copy->texOffsetValue = texOffsetValue;
    copy->texTilingValue = texTilingValue;
    copy->texName1 = texName1;
    copy->texOffsetValue1 = texOffsetValue1;
    copy->texTilingValue1 = texTilingValue1;
    return copy;
}

// Looked up on each call rather than stored, so an image added or removed later is noticed.
host::Material* MatAni::Mat() const {
    auto* image = GetNode().GetComponent<host::Image>();
    return image ? &image->EnsureMaterial() : nullptr;
}

void MatAni::Apply() {
    host::Material* mat = Mat();
    if (!mat) return;
    if (!colorName.empty()) mat->SetColor(colorName, colorValue);
    // Pairs each name with its value, by pointer to spare string copies. They are written in this
    // order, so if two names are equal the later value wins.
    const std::pair<const std::string*, float> floats[] = {
        {&paraName, value}, {&paraName1, value1}, {&paraName2, value2}, {&paraName3, value3}, {&paraName4, value4}};
    for (const auto& [name, v] : floats) {
        if (!name->empty()) mat->SetFloat(*name, v);
    }
    if (!texName.empty()) {
        mat->SetTextureOffset(texName, texOffsetValue);
        mat->SetTextureScale(texName, texTilingValue);
    }
    if (!texName1.empty()) {
        mat->SetTextureOffset(texName1, texOffsetValue1);
        mat->SetTextureScale(texName1, texTilingValue1);
    }
}

bool MatAni::SetAnimatedValue(std::string_view property, float v) {
    struct FloatField {
        std::string_view name;
        float* field;
    };
    // Built on each call because the pointers lead to this object's own members. The property
    // names in it are what clips refer to, so renaming one breaks its tracks.
    const FloatField fields[] = {
        {"value", &value}, {"value1", &value1}, {"value2", &value2}, {"value3", &value3}, {"value4", &value4},
        {"colorValue.r", &colorValue.r}, {"colorValue.g", &colorValue.g}, {"colorValue.b", &colorValue.b},
        {"colorValue.a", &colorValue.a}, {"texOffsetValue.x", &texOffsetValue.x},
        {"texOffsetValue.y", &texOffsetValue.y}, {"texTilingValue.x", &texTilingValue.x},
        {"texTilingValue.y", &texTilingValue.y}, {"texOffsetValue1.x", &texOffsetValue1.x},
        {"texOffsetValue1.y", &texOffsetValue1.y}, {"texTilingValue1.x", &texTilingValue1.x},
        {"texTilingValue1.y", &texTilingValue1.y},
    };
    for (const FloatField& f : fields) {
        // Needs an exact match: "colorValue.a" sets the alpha, while "colorValue" alone matches
        // nothing and gives false.
        if (f.name == property) {
            *f.field = v;
            return true;
        }
    }
    return false;
}

}  // namespace mg
