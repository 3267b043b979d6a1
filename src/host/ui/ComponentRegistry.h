// Which component types a template may name, and how each reads its settings. The built-in
// widgets are registered by RegisterBuiltinComponents; the framework and the screens add their
// own (pages, tip rows, click sounds) by type name. A reader checks the settings once, when the
// template is read, and returns a maker that builds a configured component for every instance.
#pragma once

#include "host/ui/Component.h"
#include "host/ui/JsonFields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace host {

class AnimationClip;
class AudioClip;
class SpriteSheetLibrary;

// What a component reader may use while a template is read.
struct TemplateContext {
    SpriteSheetLibrary& sheets;
    std::function<std::shared_ptr<const AnimationClip>(std::string_view address)> loadClip;
    std::function<std::shared_ptr<const AudioClip>(std::string_view address)> loadAudio;
    std::string address;  // the template being read
};

using ComponentMaker = std::function<std::unique_ptr<Component>()>;
using ComponentReader = std::function<ComponentMaker(JsonFields& fields, TemplateContext& context)>;

// A maker that copies `prototype` (its settings, read once from the template) for every instance.
template <class T>
ComponentMaker CopiesOf(std::shared_ptr<T> prototype) {
    return [prototype] { return prototype->Clone(); };
}

class ComponentRegistry {
public:
    // A registry that knows the built-in widgets.
    ComponentRegistry();

    void Register(std::string type, ComponentReader reader);
    // A component without settings, made by its parameterless constructor.
    template <class T>
    void RegisterSimple(std::string type) {
        Register(std::move(type), [](JsonFields&, TemplateContext&) -> ComponentMaker {
            return [] { return std::make_unique<T>(); };
        });
    }
    const ComponentReader* Find(std::string_view type) const;

private:
    std::map<std::string, ComponentReader, std::less<>> readers_;
};

// Image, Text, Button, Toggle, ToggleGroup, Slider, InputField, TransparencyGroup, ScrollList,
// AnimationPlayer, SkeletonActor, AudioSource.
void RegisterBuiltinComponents(ComponentRegistry& registry);

}  // namespace host
