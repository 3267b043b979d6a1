#include "host/render/RedrawPolicy.h"

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"
#include "host/ui/ScrollList.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"

#include <string_view>

namespace host {

namespace {

// FNV-1a over the bytes of each value: cheap, and a change in any value changes the result
// with near certainty.
class Hash {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
    }
    void Add(float v) { Bytes(&v, sizeof v); }
    void Add(int64_t v) { Bytes(&v, sizeof v); }
    void Add(bool v) { Add(int64_t{v}); }
    void Add(Vec2 v) { Add(v.x); Add(v.y); }
    void Add(const Color& c) { Add(c.r); Add(c.g); Add(c.b); Add(c.a); }
    void Add(std::string_view s) {
        Add(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

void AddImage(Hash& h, const Image& image, const Node& node) {
    h.Add(image.color);
    h.Add(image.sprite.has_value());
    if (image.sprite) {
        h.Add(image.sprite->sheet ? std::string_view(image.sprite->sheet->ImageAddress()) : std::string_view());
        const SpriteFrame& f = image.sprite->frame;
        for (const int v : {f.x, f.y, f.w, f.h, f.borderLeft, f.borderBottom, f.borderRight, f.borderTop}) h.Add(int64_t{v});
    }
    h.Add(static_cast<int64_t>(image.mode));
    h.Add(image.preserveAspect);
    if (const Button* button = node.GetComponent<Button>()) h.Add(button->CurrentTint());
    if (image.material) {
        if (const Color* tint = image.material->GetColor("_Color")) h.Add(*tint);
        if (const TextureTransform* t = image.material->GetTexture("_MainTex")) {
            h.Add(t->offset);
            h.Add(t->tiling);
        }
    }
}

void AddText(Hash& h, const Text& text) {
    h.Add(std::string_view(text.text));
    h.Add(text.fontSize);
    h.Add(text.color);
    h.Add(static_cast<int64_t>(text.alignment));
    h.Add(static_cast<int64_t>(text.verticalAlignment));
    h.Add(text.wrap);
    h.Add(text.lineSpacing);
}

// The same walk as the renderer's: inactive and fully transparent subtrees draw nothing.
void AddNode(Hash& h, const Node& node, float alpha) {
    if (!node.ActiveInHierarchy()) return;
    if (const auto* group = node.GetComponent<TransparencyGroup>()) alpha *= group->alpha;
    if (alpha <= 0.0f) return;
    const RectTransform& r = node.rect;
    h.Add(r.anchorMin);
    h.Add(r.anchorMax);
    h.Add(r.pivot);
    h.Add(r.sizeDelta);
    h.Add(r.localPosition);
    h.Add(r.localScale);
    h.Add(alpha);
    if (const Image* image = node.GetComponent<Image>()) AddImage(h, *image, node);
    if (const Text* text = node.GetComponent<Text>()) AddText(h, *text);
    h.Add(node.GetComponent<ScrollList>() != nullptr);
    // The count closes the node, so the same values in another tree shape hash differently.
    h.Add(static_cast<int64_t>(node.ChildCount()));
    for (size_t i = 0; i < node.ChildCount(); ++i) AddNode(h, *node.Child(i), alpha);
}

}  // namespace

uint64_t RedrawPolicy::Fingerprint(const Scene& scene) {
    Hash h;
    AddNode(h, scene.Root(), 1.0f);
    return h.Value();
}

bool RedrawPolicy::ShouldDraw(const Scene& scene, int outputWidth, int outputHeight) {
    Hash h;
    h.Add(static_cast<int64_t>(Fingerprint(scene)));
    h.Add(int64_t{outputWidth});
    h.Add(int64_t{outputHeight});
    const uint64_t now = h.Value();
    const bool draw = !valid_ || now != last_;
    valid_ = true;
    last_ = now;
    return draw;
}

}  // namespace host
