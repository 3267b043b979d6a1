/*
 * Reads and parses a sheet on the first request for its address, then hands out the same shared
 * object until the address is released.
 */
#include "host/ui/SpriteSheetLibrary.h"

#include "host/Files.h"

#include <stdexcept>

namespace host {

std::shared_ptr<const SpriteSheet> SpriteSheetLibrary::Get(std::string_view address) {
    auto it = sheets_.find(address);
    if (it != sheets_.end()) return it->second;
    std::optional<std::string> text = assets_.ReadText(address);
    if (!text) throw std::runtime_error("sprite sheet \"" + std::string(address) + "\" not found at " + assets_.PathOf(address).string());
    std::shared_ptr<const SpriteSheet> sheet = SpriteSheet::Parse(*text, std::string(address), assets_);
    // A null result is not kept, so asking again reads the document again.
    if (sheet) sheets_.emplace(std::string(address), sheet);
    return sheet;
}

// Drops only the library's share: current holders keep the old sheet, and the next Get loads a new
// one.
void SpriteSheetLibrary::Release(std::string_view address) {
    auto it = sheets_.find(address);
    if (it != sheets_.end()) sheets_.erase(it);
}

}  // namespace host
