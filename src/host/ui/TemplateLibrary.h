// Screen templates by address: a JSON document describes a node tree with its components
// ("UI/ShopPop" is the file UI/ShopPop.json under the assets folder; an address without an
// extension gets ".json"). Each document is read and checked once, kept as a prototype, and
// instantiated any number of times. Texts that name a localization id get their text from the
// lookup when instantiated. The document form is described for designers in the README.
#pragma once

#include "host/ui/ComponentRegistry.h"
#include "host/ui/Node.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace host {

class AnimationClip;
class AudioClip;
class Assets;
class SpriteSheetLibrary;

class TemplateLibrary {
public:
    TemplateLibrary(const Assets& assets, ComponentRegistry& registry, SpriteSheetLibrary& sheets);

    // The file address of a template address ("UI/ShopPop" -> "UI/ShopPop.json").
    static std::string FileAddress(std::string_view address);
    bool Exists(std::string_view address) const;

    // The checked prototype; throws TemplateError when the template is missing or broken.
    std::shared_ptr<const Node> Prototype(std::string_view address);
    // A new live instance, not attached anywhere; throws as Prototype does.
    std::unique_ptr<Node> Instantiate(std::string_view address);
    // As Instantiate, but nothing when there is no such template (a broken one still throws).
    std::unique_ptr<Node> TryInstantiate(std::string_view address);
    // An animation clip document ("Ani/PanelIn.anim").
    std::shared_ptr<const AnimationClip> LoadClip(std::string_view address);
    void Release(std::string_view address);

    // Loads the clips that AudioSource components name.
    void SetAudioLoader(std::function<std::shared_ptr<const AudioClip>(std::string_view)> loader) {
        audioLoader_ = std::move(loader);
    }

    // How many documents have been read (each address once until released).
    size_t DocumentsRead() const { return documentsRead_; }

private:
    std::unique_ptr<Node> ReadNode(simdjson::dom::element element, const std::string& where, TemplateContext& context);
    void ReadRect(JsonFields& fields, RectTransform& rect);

    const Assets& assets_;
    ComponentRegistry& registry_;
    SpriteSheetLibrary& sheets_;
    std::map<std::string, std::shared_ptr<const Node>, std::less<>> prototypes_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> loading_;
    std::function<std::shared_ptr<const AudioClip>(std::string_view)> audioLoader_;
    size_t documentsRead_ = 0;
};

}  // namespace host
