/*
 * Turns JSON documents into prototype node trees, caches them by address and clones them for each
 * instance. Prototype loads a document and hands its root to ReadNode, which recurses through the
 * children, goes back to Prototype for an "include", and builds components with readers from the
 * registry. Animation clips have a cache of their own, filled through LoadClip. The addresses
 * being read are kept in loading_, so a circle of includes ends in an error. Release drops cache
 * entries so that the next request reads the file again.
 */
#include "host/ui/TemplateLibrary.h"

#include "host/Files.h"
#include "host/anim/AnimationClip.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/Text.h"

#include <charconv>

namespace host {

namespace {

// Anchors and pivot are fractions with y growing upward, so "top" has y = 1.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
    Vec2 pivot;
};

// Named anchor layouts; point presets also put the pivot at the anchor.
constexpr AnchorPreset anchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
    {"bottom", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},
    {"left", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}},
    {"right", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}},
    {"topLeft", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}},
    {"topRight", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}},
    {"bottomLeft", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {"bottomRight", {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}},
    {"stretch", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}},
    {"stretchTop", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}},
    {"stretchBottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}},
    {"stretchLeft", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}},
    {"stretchRight", {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}},
};

}  // namespace

TemplateLibrary::TemplateLibrary(const Assets& assets, ComponentRegistry& registry, SpriteSheetLibrary& sheets)
    : assets_(assets), registry_(registry), sheets_(sheets) {}

// Only the part after the last slash is searched for a dot, so a dotted folder does not count as
// an extension: "v1.2/Panel" becomes "v1.2/Panel.json", while "UI/Panel.prefab" stays as it is.
std::string TemplateLibrary::FileAddress(std::string_view address) {
    size_t slash = address.rfind('/');
    std::string_view last = slash == std::string_view::npos ? address : address.substr(slash + 1);
    std::string out(address);
    if (last.find('.') == std::string_view::npos) out += ".json";
    return out;
}

// A cached prototype counts as existing without a look at the assets.
bool TemplateLibrary::Exists(std::string_view address) const {
    return prototypes_.contains(address) || assets_.Exists(FileAddress(address));
}

// The preset is applied first and the single fields after it, so an explicit "pivot" or "size"
// overrides the preset. Each field falls back to the value already in rect, which lets a node with
// an "include" change one field and keep the rest.
void TemplateLibrary::ReadRect(JsonFields& f, RectTransform& rect) {
    std::string preset = f.String("anchor");
    if (!preset.empty()) {
        const AnchorPreset* found = nullptr;
        for (const auto& p : anchorPresets) {
            if (p.name == preset) found = &p;
        }
        // Fail must not return here, since found is dereferenced right after.
        if (!found) f.Fail("anchor", "is not a known anchor preset (\"" + preset + "\")");
        rect.anchorMin = found->min;
        rect.anchorMax = found->max;
        rect.pivot = found->pivot;
        // Clears the size along the stretched axis, leaving the anchors alone to set the length
        // there unless "size" follows. The other axis keeps its size, such as the height of
        // "stretchTop".
        if (preset == "stretch") rect.sizeDelta = {};
        if (preset == "stretchTop" || preset == "stretchBottom") rect.sizeDelta.x = 0.0f;
        if (preset == "stretchLeft" || preset == "stretchRight") rect.sizeDelta.y = 0.0f;
    }
    rect.anchorMin = f.Vector("anchorMin", rect.anchorMin);
    rect.anchorMax = f.Vector("anchorMax", rect.anchorMax);
    rect.pivot = f.Vector("pivot", rect.pivot);
    rect.sizeDelta = f.Vector("size", rect.sizeDelta);
    rect.localPosition = f.Vector("pos", rect.localPosition);
    // Takes a single number or a vector: 2 gives {2, 2}, and anything that is not a number is read
    // as a vector.
    if (f.Has("scale")) {
        auto e = f.Element("scale");
        bool ok = false;
        float uniform = JsonFields::ToFloat(*e, &ok);
        rect.localScale = ok ? Vec2{uniform, uniform} : f.Vector("scale", rect.localScale);
    }
    f.Finish();
}

// With an "include", the node starts as a copy of another prototype. Name, active state and rect
// then override the copy's values, while components and children listed here are added to those it
// already has.
std::unique_ptr<Node> TemplateLibrary::ReadNode(simdjson::dom::element element, const std::string& where,
                                                TemplateContext& context) {
    JsonFields f(element, where);
    std::unique_ptr<Node> node;
    std::string include = f.String("include");
    if (!include.empty()) {
        // May load another document in the middle of this one; the outer address stays in loading_
        // meanwhile, which is how a circle is noticed.
        std::shared_ptr<const Node> included = Prototype(include);
        // A prototype copy that is not awake yet: it becomes part of this prototype.
        node = included->CloneUnawake();
        node->SetName(f.String("name", included->Name()));
    } else {
        node = std::make_unique<Node>(f.RequiredString("name"));
    }
    std::string at = where + "/" + node->Name();
    node->SetActive(f.Bool("active", node->ActiveSelf()));
    if (auto rect = f.Element("rect")) {
        JsonFields rf(*rect, at + " rect");
        ReadRect(rf, node->rect);
    }
    if (auto components = f.Array("components")) {
        size_t index = 0;
        for (simdjson::dom::element c : *components) {
            JsonFields cf(c, at + " components[" + std::to_string(index++) + "]");
            std::string type = cf.RequiredString("type");
            const ComponentReader* reader = registry_.Find(type);
            if (!reader) cf.Fail("type", "is not a known component type (\"" + type + "\")");
            // A second reader over the same element, made once the type is known so that its
            // errors can name it. The index has already moved on, hence the minus one.
            JsonFields typed(c, at + " components[" + std::to_string(index - 1) + "] (" + type + ")");
            typed.String("type");
            ComponentMaker maker = (*reader)(typed, context);
            typed.Finish();
            // The maker is run here and also handed to the component it made, so shared ownership
            // lets it outlive this loop.
            auto shared = std::make_shared<const ComponentMaker>(std::move(maker));
            std::unique_ptr<Component> component = (*shared)();
            component->SetMaker(shared);
            node->AddComponent(std::move(component), false);
        }
    }
    if (auto children = f.Array("children")) {
        for (simdjson::dom::element c : *children) node->AddChild(ReadNode(c, at, context));
    }
    f.Finish();
    return node;
}

std::shared_ptr<const Node> TemplateLibrary::Prototype(std::string_view address) {
    auto it = prototypes_.find(address);
    if (it != prototypes_.end()) return it->second;
    std::string file = FileAddress(address);
    // If A includes B and B includes A, the second request for A finds it not yet cached but still
    // loading, and throws instead of recursing forever.
    if (loading_.contains(address)) throw TemplateError("template " + std::string(address) + " includes itself");
    std::optional<std::string> text = assets_.ReadText(file);
    if (!text) {
        throw TemplateError("template \"" + std::string(address) + "\" not found (" + assets_.PathOf(file).string() + ")");
    }
    // The parser owns the memory behind root and its elements, so it has to live until ReadNode is
    // done.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    auto error = parser.parse(simdjson::padded_string(*text)).get(root);
    if (error != simdjson::SUCCESS) {
        throw TemplateError("template " + std::string(address) + ": not valid JSON (" + simdjson::error_message(error) + ")");
    }
    loading_.insert(std::string(address));
    TemplateContext context{sheets_, [this](std::string_view a) { return LoadClip(a); }, audioLoader_, std::string(address)};
    std::unique_ptr<Node> prototype;
    try {
        prototype = ReadNode(root, std::string(address) + ":", context);
    } catch (...) {
        // Without this, a retry after a failed load would be reported as a template that includes
        // itself.
        loading_.erase(loading_.find(address));
        throw;
    }
    loading_.erase(loading_.find(address));
    // Cache hits are not counted, but included documents are: loading A, which includes an
    // uncached B, adds two.
    ++documentsRead_;
    std::shared_ptr<const Node> shared(std::move(prototype));
    // Stored only once complete, so a failed load leaves no partial prototype behind.
    prototypes_.emplace(std::string(address), shared);
    return shared;
}

// The cached tree is const and shared, so callers get a clone they can change freely.
std::unique_ptr<Node> TemplateLibrary::Instantiate(std::string_view address) {
    return Prototype(address)->Clone();
}

// Null means only that the template does not exist; a broken one still throws.
std::unique_ptr<Node> TemplateLibrary::TryInstantiate(std::string_view address) {
    if (!Exists(address)) return nullptr;
    return Instantiate(address);
}

// The address is used exactly as given, with no ".json" added as for templates.
std::shared_ptr<const AnimationClip> TemplateLibrary::LoadClip(std::string_view address) {
    auto it = clips_.find(address);
    if (it != clips_.end()) return it->second;
    std::optional<std::string> text = assets_.ReadText(address);
    if (!text) throw TemplateError("animation clip \"" + std::string(address) + "\" not found (" + assets_.PathOf(address).string() + ")");
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    auto error = parser.parse(simdjson::padded_string(*text)).get(root);
    if (error != simdjson::SUCCESS) {
        throw TemplateError("animation clip " + std::string(address) + ": not valid JSON (" + simdjson::error_message(error) + ")");
    }
    std::shared_ptr<const AnimationClip> clip = AnimationClip::FromJson(root, std::string(address) + ":");
    clips_.emplace(std::string(address), clip);
    return clip;
}

// Needs the same spelling the entry was loaded under, since the caches use the address as written.
// Templates that included this one hold their own copy of its nodes and keep the old content until
// they are released too.
void TemplateLibrary::Release(std::string_view address) {
    if (auto it = prototypes_.find(address); it != prototypes_.end()) prototypes_.erase(it);
    if (auto it = clips_.find(address); it != clips_.end()) clips_.erase(it);
}

}  // namespace host
