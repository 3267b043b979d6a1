// Checks the art the game ships: every sprite a screen template names exists, and every
// sheet under SpriteAtlas/ loads and draws.
#include "host/Files.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SvgSheetRasterizer.h"
#include "host/ui/SpriteSheetLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>

namespace host {
namespace {

// Shared by both tests, so the template walk and the sheet check look at the same asset folder.
const Assets kBundled{MG_DEFAULT_ASSETS};

// Adds a line to `missing` for each image of the template tree `node` whose sprite cannot be
// found, naming the file, the node path and the sprite.
void CheckImages(simdjson::dom::element node, const std::string& file, const std::string& path, SpriteSheetLibrary& sheets,
                 std::vector<std::string>& missing, int& checked) {
    std::string_view name;
    // The path grows by one name per level: a root "Shop" with a child "Icon" is reported as
    // Shop/Icon. A node without a readable name shows as "?" and is still checked.
    const std::string here = path + (node["name"].get(name) == simdjson::SUCCESS ? std::string(name) : std::string("?"));
    simdjson::dom::array components;
    if (node["components"].get(components) == simdjson::SUCCESS) {
        for (simdjson::dom::element c : components) {
            std::string_view type, sheet, sprite;
            if (c["type"].get(type) != simdjson::SUCCESS || type != "Image") continue;
            // An image that does not name both a sheet and a sprite has nothing to look up, so it
            // is passed over and not counted in `checked`.
            if (c["sheet"].get(sheet) != simdjson::SUCCESS || c["sprite"].get(sprite) != simdjson::SUCCESS) continue;
            ++checked;
            std::string where = file + ": " + here + ": sprite \"" + std::string(sprite) + "\" of " + std::string(sheet);
            // A sheet can fail in two ways: Get returns null or it throws. Both become a line in
            // `missing`, so one bad image does not stop the walk and a single run reports them
            // all.
            try {
                std::shared_ptr<const SpriteSheet> s = sheets.Get(sheet);
                if (!s) missing.push_back(where + ": not a sprite sheet");
                else if (!s->Find(sprite)) missing.push_back(where + ": no such sprite");
            } catch (const std::exception& e) {
                missing.push_back(where + ": " + e.what());
            }
        }
    }
    simdjson::dom::array children;
    // A node without a children array ends the recursion here.
    if (node["children"].get(children) == simdjson::SUCCESS) {
        for (simdjson::dom::element child : children) CheckImages(child, file, here + "/", sheets, missing, checked);
    }
}

TEST(BundledArtTest, EverySpriteATemplateNamesResolves) {
    SpriteSheetLibrary sheets(kBundled);
    std::vector<std::string> missing;
    int checked = 0;
    // A simdjson parser owns the document it loads, and the next load invalidates elements from
    // the one before. Each tree therefore has to be walked completely before the loop moves on,
    // and no element may be kept; `missing` holds copied strings for that reason.
    simdjson::dom::parser parser;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kBundled.PathOf("UI"))) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = std::filesystem::relative(entry.path(), kBundled.Root()).string();
        simdjson::dom::element root;
        // A template that cannot be parsed ends the test here, before the collected sprites are
        // reported.
        ASSERT_EQ(parser.load(entry.path().string()).get(root), simdjson::SUCCESS) << file;
        CheckImages(root, file, "", sheets, missing, checked);
    }
    // Without this check, an empty folder or a renamed member would leave `missing` empty and the
    // test would pass having looked at nothing.
    EXPECT_GT(checked, 0) << "no template names a sprite: the walk is broken";
    for (const std::string& m : missing) ADD_FAILURE() << m;
}

TEST(BundledArtTest, EverySheetLoadsAndDraws) {
    SdlLibraries sdl(false);
    SpriteSheetLibrary sheets(kBundled);
    const std::vector<std::string> atlases = kBundled.List("SpriteAtlas", ".spriteatlas");
    ASSERT_FALSE(atlases.empty());
    for (const std::string& address : atlases) {
        try {
            std::shared_ptr<const SpriteSheet> sheet = sheets.Get(address);
            // This assertion returns from the whole test, whereas an exception is recorded by the
            // catch below and the loop goes on to the next sheet.
            ASSERT_NE(sheet, nullptr) << address << " is not a sprite sheet";
            // Sheets that are not vector ones are done once loaded; the rasterizer is run for the
            // SVG ones.
            if (!sheet->IsVector()) continue;
            // The picture itself is not compared: drawing without an exception is the check. The
            // returned surface belongs to the caller, so it is freed at once instead of piling up
            // over the loop.
            SDL_FreeSurface(SvgSheetRasterizer::Rasterize(*sheet, kBundled, 1.0f));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace
}  // namespace host
