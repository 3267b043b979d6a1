/*
 * Checks sprite sheets whose pictures are drawn from a folder of SVG files. Tests write small
 * drawings and an atlas description into a temporary asset folder, load the sheet through the
 * library, and either rasterise it directly or draw it through the scene renderer. The layout of a
 * sheet is in design units and the scale is chosen at rasterisation, so frames must be scaled
 * before they are used as pixel positions. Broken drawings must raise an error that names the file
 * and the cause.
 */
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/render/SvgSheetRasterizer.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TempAssets.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace host {
namespace {

// The rectangle fills the whole view box, so any clear pixel inside a square frame means the
// drawing was placed or scaled wrongly.
std::string Square(const char* colour) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill=")") +
           colour + R"("/></svg>)";
}

Color PixelOf(SDL_Surface* s, int x, int y) {
    // The row offset is in bytes and the column is then counted in 32-bit pixels, so this works
    // for surfaces with 4 bytes per pixel. Nothing checks the bounds; callers must pass a position
    // inside the surface.
    uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

class SvgSheetTest : public ::testing::Test {
protected:
    SdlLibraries sdl{false};
    testing_assets::TempAssets files;
    Assets assets = files.Assets();
    SpriteSheetLibrary sheets{assets};

    std::string ErrorOf(const SpriteSheet& sheet) {
        try {
            // The surface belongs to the caller, so it is freed at once when rasterising succeeds.
            SDL_FreeSurface(SvgSheetRasterizer::Rasterize(sheet, assets, 1.0f));
        } catch (const std::exception& e) {
            return e.what();
        }
        // This text contains neither a file name nor a reason, so a drawing that is wrongly
        // accepted fails the checks of the caller.
        return "(no error)";
    }
};

TEST_F(SvgSheetTest, EachSpriteIsDrawnIntoItsOwnFrameAtTheScaleAsked) {
    files.Write("Art/Kit/Red.svg", Square("#ff0000"));
    files.Write("Art/Kit/Blue.svg", Square("#0000ff"));
    // Red is not listed and takes the common size 20×20 from the atlas, while Blue overrides it
    // with 30×12.
    files.Write("SpriteAtlas/Kit.spriteatlas", R"({"svg": "Art/Kit", "size": [20, 20], "sprites": {"Blue": {"size": [30, 12]}}})");
    auto sheet = sheets.Get("SpriteAtlas/Kit.spriteatlas");
    // The factor 1.5 is there because frame edges may then fall between pixels, where rounding
    // errors would show.
    for (float scale : {1.0f, 2.0f, 1.5f}) {
        SDL_Surface* picture = SvgSheetRasterizer::Rasterize(*sheet, assets, scale);
        ASSERT_NE(picture, nullptr);
        // One pixel of slack allows for rounding the scaled layout to whole pixels.
        EXPECT_NEAR(picture->w, sheet->LayoutWidth() * scale, 1.0f);
        EXPECT_NEAR(picture->h, sheet->LayoutHeight() * scale, 1.0f);
        // Find returns the frame in layout units. Without the scaling, the samples below would hit
        // the wrong place for any scale but 1.
        SpriteFrame red = ScaleFrame(*sheet->Find("Red"), scale);
        Color inside = PixelOf(picture, red.x + red.w / 2, red.y + red.h / 2);
        EXPECT_GT(inside.r, 0.95f) << scale;
        EXPECT_GT(inside.a, 0.95f) << scale;
        EXPECT_GT(PixelOf(picture, red.x + 1, red.y + 1).a, 0.9f) << "the square fills its frame at " << scale;
        // Just left of the frame there must be padding, or neighbouring sprites could bleed into
        // each other when drawn scaled.
        EXPECT_LT(PixelOf(picture, red.x - 1, red.y).a, 0.05f) << "the padding stays clear at " << scale;
        // A square drawing in a wide frame keeps its proportions and sits in the middle.
        SpriteFrame blue = ScaleFrame(*sheet->Find("Blue"), scale);
        EXPECT_GT(PixelOf(picture, blue.x + blue.w / 2, blue.y + blue.h / 2).b, 0.95f) << scale;
        // The square can be 12×12 at most in the 30×12 frame, which leaves (30 - 12) / 2 = 9 units
        // clear on either side. One pixel from the left edge is well within that.
        EXPECT_LT(PixelOf(picture, blue.x + 1, blue.y + blue.h / 2).a, 0.05f) << scale;
        SDL_FreeSurface(picture);
    }
}

TEST_F(SvgSheetTest, AnSvgThatDoesNotParseFailsWithItsFile) {
    // Each pair holds the content of the broken file and a part of the message expected for it.
    const std::pair<const char*, const char*> cases[] = {
        {"this is not a drawing", "not an SVG document"},
        {"", "empty"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10")", "closing </svg>"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10" fill="#f00"/></svg>)", "viewBox"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><text>金币</text></svg>)", "draws nothing"},
    };
    for (const auto& [text, reason] : cases) {
        // A valid drawing lies beside the broken one, so the error has to single out the right
        // file.
        files.Write("Art/Kit/Good.svg", Square("#00ff00"));
        files.Write("Art/Kit/Broken.svg", text);
        files.Write("SpriteAtlas/Kit.spriteatlas", R"({"svg": "Art/Kit", "size": [16, 16]})");
        // A new library for each case keeps a sheet loaded for the previous case from being used
        // again.
        SpriteSheetLibrary fresh(assets);
        const std::string error = ErrorOf(*fresh.Get("SpriteAtlas/Kit.spriteatlas"));
        EXPECT_NE(error.find("Art/Kit/Broken.svg"), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST_F(SvgSheetTest, SlicedVectorSpritesKeepTheirCornersInDesignUnitsAtAnyArtScale) {
    // A 40×40 panel: transparent 10×10 corners (a plus shape), borders of 10 design units.
    files.Write("Art/Kit/Panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
        <rect x="10" y="0" width="20" height="40" fill="#ffffff"/><rect x="0" y="10" width="40" height="20" fill="#ffffff"/></svg>)");
    files.Write("SpriteAtlas/Kit.spriteatlas", R"({"svg": "Art/Kit", "size": [40, 40], "sprites": {"Panel": {"border": [10, 10, 10, 10]}}})");
    const std::filesystem::path font = FontLibrary::FindDefault(assets);
    ASSERT_FALSE(font.empty()) << "the Chinese font is not installed";
    FontLibrary fonts(font);
    // The canvas has the design size, so design units and pixels are the same and the 10-unit
    // corners are 10 pixels wide.
    SoftwareCanvas canvas(720, 1280);
    SceneRenderer renderer(canvas.Renderer(), assets, fonts);
    Scene scene;
    Node& node = scene.Root().AddChild(std::make_unique<Node>("Panel"));
    node.rect.sizeDelta = {400, 200};  // x 160..560, y 540..740 on the canvas
    auto& image = node.AddComponent<Image>();
    image.sprite = sheets.Get("SpriteAtlas/Kit.spriteatlas")->GetSprite("Panel");
    image.mode = ImageMode::Sliced;
    // The expected pixels are the same for both scales. If borders were read as picture pixels, a
    // corner at art scale 2 would be 20 pixels wide and the samples at x = 172 and y = 552 would
    // turn out transparent.
    for (float artScale : {1.0f, 2.0f}) {
        renderer.SetArtScale(artScale);
        renderer.Draw(scene);
        EXPECT_LT(canvas.PixelAt(165, 545).r, 0.1f) << "corner at art scale " << artScale;
        EXPECT_LT(canvas.PixelAt(168, 735).r, 0.1f) << "corner at art scale " << artScale;
        EXPECT_GT(canvas.PixelAt(172, 545).r, 0.9f) << "top edge at art scale " << artScale;
        EXPECT_GT(canvas.PixelAt(165, 552).r, 0.9f) << "left edge at art scale " << artScale;
        EXPECT_GT(canvas.PixelAt(360, 640).r, 0.9f) << "middle at art scale " << artScale;
        // The last corner covers x 550 to 560 and y 730 to 740. The next sample, at x = 545, lies
        // just before it on the bottom edge.
        EXPECT_LT(canvas.PixelAt(553, 733).r, 0.1f) << "last corner at art scale " << artScale;
        EXPECT_GT(canvas.PixelAt(545, 735).r, 0.9f) << "bottom edge at art scale " << artScale;
        // Asked for after the draw, so this is the picture that was used for the current scale.
        const TextureCache::Picture& picture = renderer.Textures().Get(*image.sprite->sheet);
        EXPECT_EQ(picture.scale, artScale) << "the sheet is drawn again at the new scale";
        EXPECT_NEAR(picture.pixels->w, image.sprite->sheet->LayoutWidth() * artScale, 1.0f);
    }
    EXPECT_EQ(renderer.ArtScale(), 2.0f);
}

TEST(ArtScaleTest, FollowsTheViewInQuarterStepsWithinLimits) {
    // Scales go up to the next quarter, so 0.8 becomes 1.0 and 1.6 becomes 1.75, and the result
    // stays between 0.5 and 3. Quarters are exact in a float, which allows the comparison without
    // a tolerance.
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.75f, 0.75f}, {0.8f, 1.0f}, {1.6f, 1.75f}, {0.2f, 0.5f}, {9.0f, 3.0f}};
    for (auto [view, art] : cases) EXPECT_EQ(SceneRenderer::ArtScaleFor(view), art) << view;
}

}  // namespace
}  // namespace host
