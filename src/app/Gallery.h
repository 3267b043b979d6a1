// Contact sheets of the game's art: every sprite of every sheet under SpriteAtlas/ drawn at
// its in-game size on a neutral checker, its name under it, one PNG per sheet. A designer
// sees the whole set at a glance; a reviewer spots a missing or broken sprite.
#pragma once

#include "host/ui/Geometry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {
class Assets;
}  // namespace host

namespace mg::app {

struct GalleryCell {
    std::string sprite;
    int x = 0;  // the sprite's place in the PNG, pixels from the top-left corner
    int y = 0;
    int w = 0;
    int h = 0;
};

struct GallerySheet {
    std::string atlas;  // the sheet's address
    std::filesystem::path png;
    int width = 0;
    int height = 0;
    std::vector<GalleryCell> cells;
};

class Gallery {
public:
    static constexpr int kChecker = 16;  // side of a checker square in pixels

    // Draws one sheet per atlas into `outDir` (made if missing). Throws on a broken sheet or
    // art file, naming it, and when no Chinese font is installed.
    static std::vector<GallerySheet> Draw(const host::Assets& assets, const std::filesystem::path& outDir);
    // The checker's colour at a pixel, what an empty cell shows.
    static host::Color CheckerAt(int x, int y);
};

}  // namespace mg::app
