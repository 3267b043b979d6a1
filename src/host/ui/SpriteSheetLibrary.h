// Loads sprite sheets by address and keeps them, so every image and the renderer share one
// copy of each sheet.
#pragma once

#include "host/ui/SpriteSheet.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace host {

class Assets;

class SpriteSheetLibrary {
public:
    explicit SpriteSheetLibrary(const Assets& assets) : assets_(assets) {}
    // The sheet at `address`; nothing when the asset is not a sprite sheet. A missing asset
    // throws.
    std::shared_ptr<const SpriteSheet> Get(std::string_view address);
    void Release(std::string_view address);

private:
    const Assets& assets_;
    std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets_;
};

}  // namespace host
