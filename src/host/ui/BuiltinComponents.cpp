// Readers of the built-in component types: each checks its settings when a template is read
// and keeps a configured prototype that every instance copies.

#include "host/anim/AnimationClip.h"
#include "host/anim/AnimationPlayer.h"
#include "host/anim/SkeletonActor.h"
#include "host/audio/AudioSource.h"
#include "host/ui/Button.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/ScrollList.h"
#include "host/ui/Slider.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/TransparencyGroup.h"

#include <cctype>

namespace host {

namespace {


// Without both names there is no sprite, which is allowed; one without the other is an error. The
// code relies on Fail not returning, since `sheet` is dereferenced right after its check.
std::optional<Sprite> ReadSprite(JsonFields& f, TemplateContext& context) {
    std::string sheetAddress = f.String("sheet");
    std::string spriteName = f.String("sprite");
    if (sheetAddress.empty() && spriteName.empty()) return std::nullopt;
    if (sheetAddress.empty()) f.Fail("sheet", "is missing (\"sprite\" needs the sheet it comes from)");
    if (spriteName.empty()) f.Fail("sprite", "is missing (\"sheet\" is given)");
    std::shared_ptr<const SpriteSheet> sheet = context.sheets.Get(sheetAddress);
    if (!sheet) f.Fail("sheet", "is not a sprite sheet (\"" + sheetAddress + "\")");
    auto sprite = sheet->GetSprite(spriteName);
    if (!sprite) f.Fail("sprite", "is not in " + sheetAddress + " (\"" + spriteName + "\")");
    return sprite;
}

// The pattern of the readers here: fill one prototype from the fields, fail on a bad value, and
// hand the prototype to CopiesOf, which gives the maker of instances. Settings are therefore
// checked once per template, not per instance.
ComponentMaker ReadImage(JsonFields& f, TemplateContext& context) {
    auto image = std::make_shared<Image>();
    image->color = f.Colour("color", Color{});
    image->sprite = ReadSprite(f, context);
    std::string mode = f.String("mode", "simple");
    if (mode == "sliced") {
        // For "simple" nothing is assigned, so the mode the Image starts with stays.
        image->mode = ImageMode::Sliced;
    } else if (mode != "simple") {
        f.Fail("mode", "must be \"simple\" or \"sliced\"");
    }
    image->preserveAspect = f.Bool("preserveAspect", false);
    image->raycastTarget = f.Bool("raycastTarget", true);
    return CopiesOf(image);
}

ComponentMaker ReadText(JsonFields& f, TemplateContext&) {
    auto text = std::make_shared<Text>();
    text->text = f.String("text");
    text->fontSize = f.Float("size", 28.0f);
    // Zero is refused as well as negative sizes.
    if (text->fontSize <= 0.0f) f.Fail("size", "must be positive");
    text->color = f.Colour("color", Color{});
    std::string align = f.String("align", "center");
    if (align == "left") text->alignment = HAlign::Left;
    else if (align == "center") text->alignment = HAlign::Center;
    else if (align == "right") text->alignment = HAlign::Right;
    else f.Fail("align", "must be \"left\", \"center\" or \"right\"");
    std::string valign = f.String("valign", "middle");
    if (valign == "top") text->verticalAlignment = VAlign::Top;
    else if (valign == "middle") text->verticalAlignment = VAlign::Middle;
    else if (valign == "bottom") text->verticalAlignment = VAlign::Bottom;
    else f.Fail("valign", "must be \"top\", \"middle\" or \"bottom\"");
    text->wrap = f.Bool("wrap", true);
    text->lineSpacing = f.Float("lineSpacing", 1.0f);
    // Off unless the template asks for it, whereas an image has it on by default.
    text->raycastTarget = f.Bool("raycastTarget", false);
    return CopiesOf(text);
}

ComponentMaker ReadButton(JsonFields& f, TemplateContext&) {
    auto button = std::make_shared<Button>();
    button->interactable = f.Bool("interactable", true);
    // The prototype's own colour serves as the default, so the fallback is defined in one place,
    // the Button class.
    button->pressedColor = f.Colour("pressedColor", button->pressedColor);
    button->disabledColor = f.Colour("disabledColor", button->disabledColor);
    return CopiesOf(button);
}

ComponentMaker ReadToggle(JsonFields& f, TemplateContext&) {
    auto toggle = std::make_shared<Toggle>();
    toggle->SetInitialIsOn(f.Bool("isOn", false));
    toggle->interactable = f.Bool("interactable", true);
    // The graphic and the group are kept as text; nothing is looked up here, as the prototype is
    // not part of a node tree.
    toggle->graphic = f.String("graphic");
    toggle->groupPath = f.String("group");
    return CopiesOf(toggle);
}

ComponentMaker ReadToggleGroup(JsonFields& f, TemplateContext&) {
    auto group = std::make_shared<ToggleGroup>();
    group->allowSwitchOff = f.Bool("allowSwitchOff", false);
    return CopiesOf(group);
}

ComponentMaker ReadSlider(JsonFields& f, TemplateContext&) {
    auto slider = std::make_shared<Slider>();
    float value = f.Float("value", 0.0f);
    // Both ends are allowed: 0 and 1 pass, 1.01 fails and stops the template.
    if (value < 0.0f || value > 1.0f) f.Fail("value", "must be between 0 and 1");
    slider->fill = f.String("fill");
    slider->handle = f.String("handle");
    slider->interactable = f.Bool("interactable", true);
    // Not on a node yet: only the value is stored.
    slider->SetValueWithoutNotify(value);
    return CopiesOf(slider);
}

ComponentMaker ReadInputField(JsonFields& f, TemplateContext&) {
    auto field = std::make_shared<InputField>();
    field->SetInitialText(f.String("text"));
    field->textComponent = f.String("textComponent");
    field->placeholder = f.String("placeholder");
    int limit = f.Int("characterLimit", 0);
    // Must come before the conversion to size_t, where -1 would turn into a huge limit.
    if (limit < 0) f.Fail("characterLimit", "must not be negative");
    field->characterLimit = size_t(limit);
    field->interactable = f.Bool("interactable", true);
    std::string type = f.String("contentType", "standard");
    // A missing contentType reads as "standard"; an unknown word is an error instead of falling
    // back to it.
    if (type == "standard") field->contentType = InputContentType::Standard;
    else if (type == "integer") field->contentType = InputContentType::IntegerNumber;
    else if (type == "alphanumeric") field->contentType = InputContentType::Alphanumeric;
    else f.Fail("contentType", "must be \"standard\", \"integer\" or \"alphanumeric\"");
    return CopiesOf(field);
}

ComponentMaker ReadTransparencyGroup(JsonFields& f, TemplateContext&) {
    auto group = std::make_shared<TransparencyGroup>();
    group->alpha = f.Float("alpha", 1.0f);
    group->interactable = f.Bool("interactable", true);
    group->blocksRaycasts = f.Bool("blocksRaycasts", true);
    return CopiesOf(group);
}

ComponentMaker ReadScrollList(JsonFields& f, TemplateContext&) {
    auto list = std::make_shared<ScrollList>();
    // Without a setting the list looks for the name "Content", so a template that uses that name
    // can leave the field out.
    list->content = f.String("content", "Content");
    list->vertical = f.Bool("vertical", true);
    list->layout = f.Bool("layout", false);
    list->spacing = f.Float("spacing", 0.0f);
    list->padding = f.Float("padding", 0.0f);
    list->wheelStep = f.Float("wheelStep", 60.0f);
    list->inertia = f.Bool("inertia", false);
    // The default comes from the ScrollList prototype. The accepted range is half open: 0 and 0.99
    // pass, 1 fails.
    list->decelerationRate = f.Float("decelerationRate", list->decelerationRate);
    if (list->decelerationRate < 0.0f || list->decelerationRate >= 1.0f) f.Fail("decelerationRate", "must be at least 0 and below 1");
    return CopiesOf(list);
}

// An entry of "clips" takes two forms: a string is the address of a clip to load, and anything
// else is read as a clip written in place.
std::shared_ptr<const AnimationClip> ReadClipEntry(simdjson::dom::element e, const std::string& where,
                                                   TemplateContext& context) {
    std::string_view address;
    // A get of the wrong type reports an error code, so this doubles as the test for a string.
    if (e.get(address) == simdjson::SUCCESS) {
        // The loader is optional in the context. The error is thrown directly because there is no
        // JsonFields for this entry, only the text saying where it is.
        if (!context.loadClip) throw TemplateError(where + ": clip addresses cannot be loaded here");
        return context.loadClip(address);
    }
    return AnimationClip::FromJson(e, where);
}

ComponentMaker ReadAnimationPlayer(JsonFields& f, TemplateContext& context) {
    auto player = std::make_shared<AnimationPlayer>();
    // A player without "clips" is valid, but it can then name nothing in playOnEnable.
    if (auto clips = f.Array("clips")) {
        size_t index = 0;
        for (simdjson::dom::element e : *clips) {
            // The index starts at 0, so an error in the third entry is reported at clips[2].
            player->AddClip(ReadClipEntry(e, f.Where() + " clips[" + std::to_string(index++) + "]", context));
        }
    }
    player->playOnEnable = f.String("playOnEnable");
    // Checked only after the clips are added, otherwise every name would be refused.
    if (!player->playOnEnable.empty() && !player->HasClip(player->playOnEnable)) {
        f.Fail("playOnEnable", "names no clip of this player");
    }
    return CopiesOf(player);
}

// Reads the animations into one SkeletonData, which the prototype refers to by pointer, so the
// frames and tracks are not duplicated for each instance.
ComponentMaker ReadSkeletonActor(JsonFields& f, TemplateContext& context) {
    auto data = std::make_shared<SkeletonData>();
    std::string sheetAddress = f.String("sheet");
    // The sheet may be left out when the animations have only tracks and events; the check on
    // frames below refuses any frame without one.
    if (!sheetAddress.empty()) {
        data->sheet = context.sheets.Get(sheetAddress);
        if (!data->sheet) f.Fail("sheet", "is not a sprite sheet (\"" + sheetAddress + "\")");
    }
    auto animations = f.Array("animations");
    if (!animations) f.Fail("animations", "is missing");
    size_t index = 0;
    for (simdjson::dom::element e : *animations) {
        std::string where = f.Where() + " animations[" + std::to_string(index++) + "]";
        // Each entry has its own reader carrying its position, so a failure names the animation
        // and not just the actor.
        JsonFields af(e, where);
        SkeletonAnimation anim;
        anim.name = af.RequiredString("name");
        anim.duration = af.Float("duration", 0.0f);
        if (anim.duration < 0.0f) af.Fail("duration", "must not be negative");
        if (auto frames = af.Array("frames")) {
            for (simdjson::dom::element fe : *frames) {
                std::string_view name;
                if (fe.get(name) != simdjson::SUCCESS) af.Fail("frames", "must be sprite names");
                // Every frame name is looked up now, so a misspelt sprite fails while the template
                // is read and not during play.
                if (!data->sheet || !data->sheet->Find(name)) af.Fail("frames", "names a sprite not in the sheet: " + std::string(name));
                anim.frames.emplace_back(name);
            }
        }
        // Fills the tracks and events and returns the time of the last key or event, which the
        // duration is checked against.
        float end = AnimationClip::ReadTracksAndEvents(af, where, anim.tracks, anim.events);
        // With a last key at 1.2, a missing duration becomes 1.2, a given 2 is kept, and a given 1
        // fails. Presence is tested rather than the value because a written 0 must count as given.
        if (!af.Has("duration")) anim.duration = end;
        if (anim.duration < end) af.Fail("duration", "is shorter than the animation's last key or event");
        // Comes last, once all the fields of the entry have been read.
        af.Finish();
        data->animations.push_back(std::move(anim));
    }
    auto actor = std::make_shared<SkeletonActor>();
    actor->data = data;
    actor->defaultAnimation = f.String("default");
    // Needs the finished list of animations. An empty name is allowed and means that no default
    // was given.
    if (!actor->defaultAnimation.empty() && !data->Find(actor->defaultAnimation)) {
        f.Fail("default", "names no animation of this actor");
    }
    return CopiesOf(actor);
}

ComponentMaker ReadAudioSource(JsonFields& f, TemplateContext& context) {
    auto source = std::make_shared<AudioSource>();
    std::string clip = f.String("clip");
    // A source without a clip is valid, and only a named clip needs the audio loader, so templates
    // without sound can be read in a context that has none.
    if (!clip.empty()) {
        if (!context.loadAudio) f.Fail("clip", "cannot be loaded here (no audio loader)");
        // Loaded once while the template is read, not each time an instance is made.
        source->clip = context.loadAudio(clip);
    }
    source->volume = f.Float("volume", 1.0f);
    source->playOnEnable = f.Bool("playOnEnable", false);
    return CopiesOf(source);
}

}  // namespace

// Ties the type names used in templates to their readers. Renaming a string here breaks the
// templates that use it, and a new reader has no effect until it is added to this list.
void RegisterBuiltinComponents(ComponentRegistry& registry) {
    registry.Register("Image", ReadImage);
    registry.Register("Text", ReadText);
    registry.Register("Button", ReadButton);
    registry.Register("Toggle", ReadToggle);
    registry.Register("ToggleGroup", ReadToggleGroup);
    registry.Register("Slider", ReadSlider);
    registry.Register("InputField", ReadInputField);
    registry.Register("TransparencyGroup", ReadTransparencyGroup);
    registry.Register("ScrollList", ReadScrollList);
    registry.Register("AnimationPlayer", ReadAnimationPlayer);
    registry.Register("SkeletonActor", ReadSkeletonActor);
    registry.Register("AudioSource", ReadAudioSource);
}

}  // namespace host
