// Loads assets by address, synchronously: sprite sheets, cat (fighter) and particle templates,
// audio clips ("Audio/" + name + ".wav") and animation clips ("Ani/" + name + ".anim"). A
// missing asset is an error of the loading, except the cat and particle templates, which give
// none, and a sprite-sheet address that is no sheet, which gives none too. A plain singleton.
#pragma once

#include "host/ui/SpriteSheet.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {
class AnimationClip;
class AudioClip;
class Assets;
class Node;
class SpriteSheetLibrary;
class TemplateLibrary;
}  // namespace host

namespace mg {

class AddressManager {
public:
    AddressManager(const host::Assets& assets, host::TemplateLibrary& templates, host::SpriteSheetLibrary& sheets);

    std::shared_ptr<const host::SpriteSheet> GetSpriteAtlas(std::string_view atlas);
    // The sprite `name` of "SpriteAtlas/CatIconAtlas.spriteatlas", none if it has no such sprite.
    std::optional<host::Sprite> GetCatIcon(std::string_view name);
    // The sprite `name` of "SpriteAtlas/CollectionIconAtlas.spriteatlas".
    std::optional<host::Sprite> GetCollectionIcon(std::string_view name);
    // A new instance of "Cat/" + name, none when there is no such template.
    std::unique_ptr<host::Node> GetCat(std::string_view name);
    // A new instance of "Particles/" + name, none when there is no such template.
    std::unique_ptr<host::Node> GetParticles(std::string_view name);
    std::shared_ptr<const host::AudioClip> LoadAudioClipAsync(std::string_view name);
    std::shared_ptr<const host::AnimationClip> LoadAnimationClipAsync(std::string_view name);
    // Forgets a loaded asset by its address, or by the asset itself.
    void ReleaseAsset(std::string_view address);
    void ReleaseAsset(const std::shared_ptr<const host::AudioClip>& clip);

    // The interface kit every screen draws with (panels, buttons, frames, marks).
    static constexpr const char* kCommonAtlas = "SpriteAtlas/CommonAtlas.spriteatlas";
    static constexpr const char* kCatIconAtlas = "SpriteAtlas/CatIconAtlas.spriteatlas";
    static constexpr const char* kCollectionIconAtlas = "SpriteAtlas/CollectionIconAtlas.spriteatlas";

private:
    std::optional<host::Sprite> SpriteOf(const char* atlas, std::string_view name);

    const host::Assets& assets_;
    host::TemplateLibrary& templates_;
    host::SpriteSheetLibrary& sheets_;
    std::map<std::string, std::shared_ptr<const host::AudioClip>, std::less<>> clips_;
};

}  // namespace mg
