/*
 * Draws every sprite atlas to a PNG sheet, then loads the files back from disk to check that each
 * sprite left visible pixels in its cell. Visibility is judged against the same checker function
 * that gives the cell's background. A second test feeds in a cut-off SVG, first through the
 * drawing call and then through the command, to check the error text and the exit codes. Each test
 * works in its own fresh folder and removes it at the end.
 */
#include "app/AppTestSupport.h"
#include "app/Commands.h"
#include "app/Gallery.h"

#include "host/Files.h"
#include "host/render/SdlLibraries.h"
#include "host/ui/SpriteSheetLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace mg::app {
namespace {

// Pixels of the cell that differ from the checker behind it.
int DrawnPixels(SDL_Surface* png, const GalleryCell& cell) {
    int n = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            // Needs four-byte pixels, which the caller's conversion provides. The pitch counts
            // bytes, so the row offset is added before the cast.
            uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(png->pixels) + y * png->pitch)[x];
            uint8_t r, g, b;
            SDL_GetRGB(p, png->format, &r, &g, &b);
            host::Color bg = Gallery::CheckerAt(x, y);
            // Small rounding differences are ignored: 4 on each channel sums to 12 and is still
            // background, while 13 counts as drawn.
            if (std::abs(r - bg.r * 255) + std::abs(g - bg.g * 255) + std::abs(b - bg.b * 255) > 12) ++n;
        }
    }
    return n;
}

TEST(Gallery, EverySheetIsWrittenWithEverySpriteVisibleInItsCell) {
    host::SdlLibraries sdl(false);
    const host::Assets assets(MG_DEFAULT_ASSETS);
    const std::filesystem::path out = test::Fresh("gallery");
    const std::vector<GallerySheet> sheets = Gallery::Draw(assets, out);
    ASSERT_EQ(sheets.size(), assets.List("SpriteAtlas", ".spriteatlas").size());
    host::SpriteSheetLibrary library(assets);
    for (const GallerySheet& sheet : sheets) {
        EXPECT_EQ(sheet.cells.size(), library.Get(sheet.atlas)->Names().size()) << sheet.atlas;
        SDL_Surface* loaded = IMG_Load(sheet.png.string().c_str());
        ASSERT_NE(loaded, nullptr) << sheet.png << ": " << IMG_GetError();
        // The conversion makes a new surface in a known layout, so the loaded one can be freed at
        // once.
        SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(png->w, sheet.width);
        EXPECT_EQ(png->h, sheet.height);
        for (const GalleryCell& cell : sheet.cells) {
            // DrawnPixels does no bounds check, so a cell reaching past the image must stop the
            // test here.
            ASSERT_LE(cell.x + cell.w, png->w);
            ASSERT_LE(cell.y + cell.h, png->h);
            // Glow is a faint white on the light checker; a tenth of a percent still shows it is there.
            EXPECT_GT(DrawnPixels(png, cell), cell.w * cell.h / 1000) << sheet.atlas << ": " << cell.sprite << " shows nothing";
        }
        SDL_FreeSurface(png);
    }
    std::filesystem::remove_all(out);
}

TEST(Gallery, BrokenArtStopsTheCommandNamingTheFile) {
    const std::filesystem::path assets = test::Fresh("gallery_broken");
    std::filesystem::create_directories(assets / "Art/Kit");
    std::filesystem::create_directories(assets / "SpriteAtlas");
    std::ofstream(assets / "Art/Kit/Torn.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect)";
    std::ofstream(assets / "SpriteAtlas/Kit.spriteatlas") << R"({"svg": "Art/Kit", "size": [32, 32]})";
    {
        // Lives only in this block, so it is gone before RunGallery is called below.
        host::SdlLibraries sdl(false);
        try {
            Gallery::Draw(host::Assets(assets), assets / "out");
            // Reached only if Draw returns without throwing.
            ADD_FAILURE() << "a cut-off SVG was drawn";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("Art/Kit/Torn.svg"), std::string::npos) << e.what();
        }
    }
    CommonOptions options;
    options.assetsDir = assets;
    EXPECT_EQ(RunGallery(options, {"--out", (assets / "out").string()}), 1);
    // The art is still broken, so 2 instead of 1 shows that wrong arguments are refused before any
    // drawing fails.
    EXPECT_EQ(RunGallery(options, {}), 2) << "--out is required";
    EXPECT_EQ(RunGallery(options, {"--out", "x", "--bogus"}), 2);
    std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace mg::app
