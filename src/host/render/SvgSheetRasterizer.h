// Makes the picture of a sheet drawn from SVG files: each sprite's file is rasterised by
// SDL_image at its frame's size times the display scale and copied into one surface at its
// packed place (the files are drawn in parallel). A file that cannot be read or drawn stops
// the loading with the file's name.
#pragma once

#include <string>
#include <string_view>

typedef struct SDL_Surface SDL_Surface;

namespace host {

class Assets;
class SpriteSheet;

class SvgSheetRasterizer {
public:
    // The whole sheet at `scale` pixels per design unit, as ARGB8888 (the caller frees it).
    static SDL_Surface* Rasterize(const SpriteSheet& sheet, const Assets& assets, float scale);
    // One SVG document drawn to fit `width`×`height` pixels, keeping its proportions (so one
    // side may come out shorter). Throws naming `file` when the document is broken.
    static SDL_Surface* RasterizeDocument(std::string_view text, const std::string& file, int width, int height);
};

}  // namespace host
