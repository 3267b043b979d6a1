/*
 * Gives the game its assets by name, building the full address from a folder prefix and, for
 * clips, an extension. Sheets, templates and animation clips come from the two host libraries,
 * while audio clips are read from disk and cached here in clips_. Releasing by address therefore
 * has to reach all three stores.
 */
#include "framework/AddressManager.h"

#include "host/Files.h"
#include "host/anim/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/ui/Node.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mg {

namespace {

// Gives none only when the file cannot be opened; an empty file gives an empty string. Binary mode
// keeps the bytes from being altered by newline translation.
std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

AddressManager::AddressManager(const host::Assets& assets, host::TemplateLibrary& templates,
                               host::SpriteSheetLibrary& sheets)
    : assets_(assets), templates_(templates), sheets_(sheets) {}

std::shared_ptr<const host::SpriteSheet> AddressManager::GetSpriteAtlas(std::string_view atlas) {
    return sheets_.Get(atlas);
}

std::optional<host::Sprite> AddressManager::SpriteOf(const char* atlas, std::string_view name) {
    std::shared_ptr<const host::SpriteSheet> sheet = sheets_.Get(atlas);
    // A missing sheet throws here, unlike in GetSpriteAtlas, so an empty result means that the
    // sheet exists but lacks the sprite.
    if (!sheet) throw std::runtime_error(std::string(atlas) + " is not a sprite sheet");
    return sheet->GetSprite(name);
}

std::optional<host::Sprite> AddressManager::GetCatIcon(std::string_view name) {
    return SpriteOf(kCatIconAtlas, name);
}

std::optional<host::Sprite> AddressManager::GetCollectionIcon(std::string_view name) {
    return SpriteOf(kCollectionIconAtlas, name);
}

std::unique_ptr<host::Node> AddressManager::GetCat(std::string_view name) {
    return templates_.TryInstantiate("Cat/" + std::string(name));
}

std::unique_ptr<host::Node> AddressManager::GetParticles(std::string_view name) {
    return templates_.TryInstantiate("Particles/" + std::string(name));
}

// Despite its name it returns the finished clip, and the first request for a name blocks on the
// file read and decoding. Later requests share the cached clip until it is released.
std::shared_ptr<const host::AudioClip> AddressManager::LoadAudioClipAsync(std::string_view name) {
    std::string address = "Audio/" + std::string(name) + ".wav";
    if (auto it = clips_.find(address); it != clips_.end()) return it->second;
    // Music is written as MIDI: a ".mid" of the same name is taken before the ".wav", so a
    // rendered or left-over wave never hides the music the repository keeps.
    std::string midiAddress = "Audio/" + std::string(name) + ".mid";
    bool midi = assets_.Exists(midiAddress);
    const std::string& found = midi ? midiAddress : address;
    std::optional<std::string> bytes = ReadBytes(assets_.PathOf(found));
    if (!bytes) throw std::runtime_error("audio clip \"" + address + "\" not found (" + assets_.PathOf(address).string() + ")");
    std::string error;
    std::shared_ptr<const host::AudioClip> clip = midi ? host::AudioClip::FromMidi(std::string(name), std::move(*bytes), &error)
                                                       : host::AudioClip::FromWav(std::string(name), std::move(*bytes), &error);
    if (!clip) throw std::runtime_error("audio clip \"" + found + "\": " + error);
    // Stored only after decoding succeeds, so a failed load is tried again at the next request.
    // The key is the ".wav" address even for MIDI, matching the lookup at the top.
    clips_.emplace(address, clip);
    return clip;
}

std::shared_ptr<const host::AnimationClip> AddressManager::LoadAnimationClipAsync(std::string_view name) {
    return templates_.LoadClip("Ani/" + std::string(name) + ".anim");
}

void AddressManager::ReleaseAsset(std::string_view address) {
    // A MIDI clip is kept under the name's ".wav" address, as the game asks for it.
    std::string clipAddress(address);
    // "Audio/a.mid" becomes "Audio/a.wav", the key under which the clip was stored.
    if (clipAddress.ends_with(".mid")) clipAddress.replace(clipAddress.size() - 4, 4, ".wav");
    // This drops only the cache's share; a clip still held elsewhere lives on until its last
    // holder lets go.
    if (auto it = clips_.find(clipAddress); it != clips_.end()) clips_.erase(it);
    sheets_.Release(address);
    templates_.Release(address);
}

// Compares pointers, not contents. A clip that is not cached, or a null one, matches nothing,
// since null clips are never stored.
void AddressManager::ReleaseAsset(const std::shared_ptr<const host::AudioClip>& clip) {
    for (auto it = clips_.begin(); it != clips_.end(); ++it) {
        if (it->second == clip) {
            clips_.erase(it);
            // The erased iterator must not be advanced, so the loop ends here.
            return;
        }
    }
}

}  // namespace mg
