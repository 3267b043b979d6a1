/*
 * Checks the path from a scene to finished pixels. A test builds nodes by hand or from a template,
 * draws them with a software renderer into a small in-memory canvas, then reads single pixels back
 * or saves a PNG. The same renderer exposes counters for its text and sprite caches, and several
 * tests draw again after one change to see whether a cached copy was reused. The canvas keeps its
 * last picture, so a change to a node shows in the pixels after the next Draw call and not before.
 */
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"
#include "host/ui/ScrollList.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/Text.h"
#include "host/ui/TempAssets.h"
#include "host/ui/TransparencyGroup.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace host {
namespace {

// Draws into a 360×640 canvas: half the design size, so one design unit is half a pixel.
class SceneRendererTest : public ::testing::Test {
protected:
    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so SDL is up before the fonts, canvas and renderer and outlives them, and the
    // renderer goes before the canvas, assets and fonts it was given.
    SdlLibraries sdl{false};
    testing_assets::TempAssets files;
    Assets assets = files.Assets();
    FontLibrary fonts{FontLibrary::FindDefault(assets)};
    SoftwareCanvas canvas{360, 640};
    SceneRenderer renderer{canvas.Renderer(), assets, fonts};
    Scene scene;

    // A fatal assertion here keeps the test body from running, so a machine without the font
    // reports that cause and not a string of pixel mismatches.
    void SetUp() override { ASSERT_FALSE(fonts.File().empty()) << "the Chinese font is not installed"; }

    // Counts pixels in the canvas rectangle whose red channel is above `threshold`.
    int BrightPixels(int x0, int y0, int x1, int y1, float threshold = 0.5f) const {
        // The upper bounds are exclusive: x from 30 to 330 covers 300 columns. Red stands for
        // brightness here, so the count suits white text on a background with little red.
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += canvas.PixelAt(x, y).r > threshold ? 1 : 0;
        }
        return n;
    }
};

// The background's red is 0x10, about 0.06, far below the 0.5 threshold of BrightPixels, so the
// white glyphs are counted and the background is not.
const char* kTitle = R"({
  "name": "Screen", "rect": {"anchor": "stretch"},
  "components": [{"type": "Image", "color": "#102030"}],
  "children": [{"name": "Title", "rect": {"size": [600, 200]},
                "components": [{"type": "Text", "text": "斗鼠帮", "size": 120, "color": "#FFFFFF"}]}]
})";

TEST_F(SceneRendererTest, ATemplateDrawnToPngShowsItsText) {
    files.Write("UI/Title.json", kTitle);
    ComponentRegistry registry;
    SpriteSheetLibrary sheets(assets);
    TemplateLibrary templates(assets, registry, sheets);
    scene.Root().AddChild(templates.Instantiate("UI/Title"));
    renderer.Draw(scene);

    // The file goes into the fixture's own asset folder, and reading it back through SDL_image
    // proves that a real PNG of the canvas size was written, not merely that saving returned true.
    std::filesystem::path png = files.Root() / "shot.png";
    std::string error;
    ASSERT_TRUE(canvas.SavePng(png, &error)) << error;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 360);
    EXPECT_EQ(loaded->h, 640);
    SDL_FreeSurface(loaded);

    // The title's box is 300×100 pixels around the centre; three glyphs at 60 px fill part of it.
    int inBox = BrightPixels(30, 270, 330, 370);
    // The box holds 300 × 100 = 30000 pixels, so 1500 is 5 percent: low enough for differences in
    // glyph weight, high enough to fail on an empty box.
    EXPECT_GT(inBox, 1500) << "the text was not drawn";
    EXPECT_EQ(BrightPixels(0, 0, 360, 200), 0) << "nothing bright outside the text";
    Color background = canvas.PixelAt(5, 5);
    // The blue channel is compared because it is the strongest of the template's background
    // colour, 48 / 255 or about 0.19. It shows that the stretched image reached the corner of the
    // canvas.
    EXPECT_NEAR(background.b, 0x30 / 255.0f, 0.01f);

    // Another text draws other pixels.
    scene.Find("Screen/Title")->GetComponent<Text>()->text = "一";
    // The new text is a single stroke. Had the earlier three glyphs stayed on the canvas or in the
    // cached text, the count could not drop below half.
    renderer.Draw(scene);
    EXPECT_LT(BrightPixels(30, 270, 330, 370), inBox / 2);
}

TEST_F(SceneRendererTest, UnchangedTextIsNotRasterisedAgain) {
    Node& screen = scene.Root().AddChild(std::make_unique<Node>("Screen"));
    screen.rect.Stretch();
    std::vector<Text*> texts;
    for (int i = 0; i < 50; ++i) {
        Node& n = screen.AddChild(std::make_unique<Node>("T" + std::to_string(i)));
        n.rect.sizeDelta = {300, 40};
        // Positions run from -250 to 240 in steps of 10, so the 40-unit boxes overlap. That does
        // no harm, since this test counts rasterisations and reads no pixels.
        n.rect.localPosition = {0, float(i * 10 - 250)};
        auto& t = n.AddComponent<Text>();
        // The first 25 nodes share one string and the nodes 25 to 49 each get their own, which
        // gives 1 + 25 = 26 distinct texts in the same font size.
        t.text = i < 25 ? "金币 12.3K" : "钻石 " + std::to_string(i);
        texts.push_back(&t);
    }
    renderer.Draw(scene);
    uint64_t first = renderer.Texts().RasterizeCount();
    EXPECT_EQ(first, 1u + 25u) << "equal texts share one rasterisation";
    // Five more frames over an unchanged scene must find all 26 texts in the cache, so the count
    // stays where the first frame left it.
    for (int frame = 0; frame < 5; ++frame) renderer.Draw(scene);
    EXPECT_EQ(renderer.Texts().RasterizeCount(), first);

    texts[0]->color = Color{1, 0, 0, 0.5f};  // colour and fades are applied when drawing
    renderer.Draw(scene);
    EXPECT_EQ(renderer.Texts().RasterizeCount(), first);

    // Node 30 held a string of its own and now gets one that no other node shows, so exactly one
    // new rasterisation is due. A string already in use would have added none.
    texts[30]->text = "钻石 999";
    renderer.Draw(scene);
    EXPECT_EQ(renderer.Texts().RasterizeCount(), first + 1);
}

TEST_F(SceneRendererTest, ColoursGroupsAndScrollClippingShowInThePixels) {
    Node& box = scene.Root().AddChild(std::make_unique<Node>("Box"));
    // On the half-size canvas this is 100×100 pixels around the centre (180, 320), the point that
    // is sampled below.
    box.rect.sizeDelta = {200, 200};
    box.AddComponent<Image>().color = Color{1, 0, 0, 1};
    renderer.Draw(scene);
    Color c = canvas.PixelAt(180, 320);
    EXPECT_NEAR(c.r, 1.0f, 0.01f);
    EXPECT_NEAR(c.g, 0.0f, 0.01f);

    box.AddComponent<TransparencyGroup>().alpha = 0.5f;
    renderer.Draw(scene);
    // Full red at half alpha over a canvas without red gives 0.5. The wider tolerance leaves room
    // for the rounding of 8-bit blending.
    EXPECT_NEAR(canvas.PixelAt(180, 320).r, 0.5f, 0.02f);

    // A child sticking out of a scroll list is cut at the list's edge.
    box.GetComponent<TransparencyGroup>()->alpha = 1.0f;
    box.AddComponent<ScrollList>();
    Node& content = box.AddChild(std::make_unique<Node>("Content"));
    content.rect.sizeDelta = {100, 600};
    content.AddComponent<Image>().color = Color{0, 1, 0, 1};
    renderer.Draw(scene);
    // The content is a child of the box, so it is painted over the box's own red image and the
    // centre turns green.
    EXPECT_NEAR(canvas.PixelAt(180, 320).g, 1.0f, 0.01f);
    EXPECT_NEAR(canvas.PixelAt(180, 150).g, 0.0f, 0.01f) << "outside the list's window";
}

TEST_F(SceneRendererTest, SpritesComeFromTheirSheet) {
    // A 2×1 sheet: a blue pixel and a yellow one.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(sheet->pixels);
    // The sheet has a single row, so the two pixels can be indexed directly without using the
    // pitch.
    px[0] = SDL_MapRGBA(sheet->format, 0, 0, 255, 255);
    px[1] = SDL_MapRGBA(sheet->format, 255, 255, 0, 255);
    // IMG_SavePNG does not create folders, so the folder has to exist before the picture is saved.
    std::filesystem::create_directories(files.Root() / "Sprites");
    ASSERT_EQ(IMG_SavePNG(sheet, (files.Root() / "Sprites/Test.png").string().c_str()), 0);
    SDL_FreeSurface(sheet);
    files.Write("Sprites/Test.spriteatlas",
                R"({"image": "Sprites/Test.png", "sprites": {"Blue": {"rect": [0, 0, 1, 1]}, "Yellow": {"rect": [1, 0, 1, 1]}}})");
    SpriteSheetLibrary sheets(assets);
    Node& icon = scene.Root().AddChild(std::make_unique<Node>("Icon"));
    auto& image = icon.AddComponent<Image>();
    // Yellow starts at x = 1 in the sheet. Choosing the second sprite catches a renderer that
    // ignores the frame's offset or draws the whole sheet.
    image.sprite = sheets.Get("Sprites/Test.spriteatlas")->GetSprite("Yellow");
    renderer.Draw(scene);
    Color c = canvas.PixelAt(180, 320);
    // Yellow has full red and no blue, while its blue neighbour has the reverse, so these two
    // channels tell the sprites apart.
    EXPECT_NEAR(c.r, 1.0f, 0.01f);
    EXPECT_NEAR(c.b, 0.0f, 0.01f);
}

TEST_F(SceneRendererTest, SlicedSpritesKeepTheirCornersAndArePreparedOnceForTheSoftwareRenderer) {
    // A 6×6 sprite: transparent 2×2 corners, white elsewhere; borders of 2 pixels.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(sheet->pixels);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // True for columns 0, 1, 4 and 5 in rows 0, 1, 4 and 5, which leaves a plus shape of
            // opaque pixels two wide in the middle.
            bool corner = (x < 2 || x > 3) && (y < 2 || y > 3);
            // The pitch is the length of a row in bytes and may include padding, so it is divided
            // by the 4 bytes of a pixel instead of using the width 6.
            px[y * (sheet->pitch / 4) + x] = SDL_MapRGBA(sheet->format, 255, 255, 255, corner ? 0 : 255);
        }
    }
    std::filesystem::create_directories(files.Root() / "Sprites");
    ASSERT_EQ(IMG_SavePNG(sheet, (files.Root() / "Sprites/Panel.png").string().c_str()), 0);
    SDL_FreeSurface(sheet);
    files.Write("Sprites/Panel.spriteatlas",
                R"({"image": "Sprites/Panel.png", "sprites": {"Panel": {"rect": [0, 0, 6, 6], "border": [2, 2, 2, 2]}}})");
    SpriteSheetLibrary sheets(assets);
    Node& panel = scene.Root().AddChild(std::make_unique<Node>("Panel"));
    panel.rect.sizeDelta = {400, 200};  // 200×100 pixels on the half-size canvas
    auto& image = panel.AddComponent<Image>();
    image.sprite = sheets.Get("Sprites/Panel.spriteatlas")->GetSprite("Panel");
    image.mode = ImageMode::Sliced;
    image.color = Color{0, 1, 0, 1};
    renderer.Draw(scene);
    // The counters below have a meaning only when the renderer keeps prepared copies, so the test
    // stops here if it does not.
    ASSERT_TRUE(renderer.PreparesSprites());
    // The panel spans x 80..280, y 270..370; corners are one scaled pixel (half a design
    // unit at this size: borders are 2 units, so 1 pixel) and stay transparent.
    EXPECT_NEAR(canvas.PixelAt(80, 270).g, 0.0f, 0.01f);
    // One pixel further in on both axes lies past the 1-pixel corner. A corner stretched along
    // with the sprite would still be transparent here: 2 of 6 source pixels across 200 would make
    // it about 67 pixels wide.
    EXPECT_NEAR(canvas.PixelAt(81, 271).g, 1.0f, 0.01f);
    EXPECT_NEAR(canvas.PixelAt(180, 320).g, 1.0f, 0.01f);
    EXPECT_NEAR(canvas.PixelAt(180, 320).r, 0.0f, 0.01f) << "tinted";
    uint64_t prepared = renderer.PreparedSprites().PreparedCount();
    EXPECT_EQ(prepared, 1u);
    EXPECT_EQ(renderer.PreparedSprites().SolidMiddleCount(), 1u) << "the solid middle is copied, the corners blended";
    // The panel covers columns 80 to 279 and rows 270 to 369, so (279, 369) is its last pixel and
    // (278, 368) the first one inside that corner.
    EXPECT_NEAR(canvas.PixelAt(279, 369).g, 0.0f, 0.01f) << "the far corner stays transparent";
    EXPECT_NEAR(canvas.PixelAt(278, 368).g, 1.0f, 0.01f);

    image.color.a = 0.5f;  // a fade reuses the prepared copy
    renderer.Draw(scene);
    // Alpha is applied while drawing, so a fade over many frames costs no new copies. The tint is
    // part of the copy, which is why the change to red below adds one.
    EXPECT_EQ(renderer.PreparedSprites().PreparedCount(), prepared);
    EXPECT_NEAR(canvas.PixelAt(180, 320).g, 0.5f, 0.02f);
    image.color = Color{1, 0, 0, 1};  // another tint is prepared anew
    renderer.Draw(scene);
    EXPECT_EQ(renderer.PreparedSprites().PreparedCount(), prepared + 1);
    EXPECT_NEAR(canvas.PixelAt(180, 320).r, 1.0f, 0.01f);
}

TEST_F(SceneRendererTest, ACoveringSpriteIsCopiedWithoutBlendingYetStillFadesAndLetsHolesThrough) {
    // Two 40×40 sprites side by side: "Wall" covers its square but for a half-covered last
    // column (as a scaled picture's edge comes out), "Window" has a transparent middle.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(sheet->pixels);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool hole = x >= 50 && x < 70 && y >= 10 && y < 30;
            // Column 39 is tested first and is the last column of Wall. The hole covers columns 50
            // to 69 of the sheet, which are columns 10 to 29 of Window.
            const uint8_t alpha = x == 39 ? 160 : hole ? 0 : 255;
            // The colour is white throughout, so the image's tint alone decides what colour a
            // sprite shows.
            px[y * (sheet->pitch / 4) + x] = SDL_MapRGBA(sheet->format, 255, 255, 255, alpha);
        }
    }
    std::filesystem::create_directories(files.Root() / "Sprites");
    ASSERT_EQ(IMG_SavePNG(sheet, (files.Root() / "Sprites/Walls.png").string().c_str()), 0);
    SDL_FreeSurface(sheet);
    files.Write("Sprites/Walls.spriteatlas",
                R"({"image": "Sprites/Walls.png", "sprites": {"Wall": {"rect": [0, 0, 40, 40]}, "Window": {"rect": [40, 0, 40, 40]}}})");
    SpriteSheetLibrary sheets(assets);
    Node& back = scene.Root().AddChild(std::make_unique<Node>("Back"));
    back.rect.Stretch();
    back.AddComponent<Image>().color = Color{1, 0, 0, 1};  // red under everything
    // The name serves as both node name and sprite name. The returned reference stays usable
    // because the node, and with it the image, is owned by the scene.
    auto place = [&](const char* name, float x) -> Image& {
        Node& node = scene.Root().AddChild(std::make_unique<Node>(name));
        node.rect.sizeDelta = {200, 200};  // 100×100 pixels
        node.rect.localPosition = {x, 0};
        auto& image = node.AddComponent<Image>();
        image.sprite = sheets.Get("Sprites/Walls.spriteatlas")->GetSprite(name);
        image.color = Color{0, 0, 1, 1};
        return image;
    };
    Image& wall = place("Wall", -200);   // pixels x 30..130, y 270..370
    place("Window", 200);                // pixels x 230..330
    renderer.Draw(scene);
    ASSERT_TRUE(renderer.PreparesSprites());
    // Back has no sprite and Window has a hole, so Wall is the one that counts. Its half-covered
    // last column must not disqualify it.
    EXPECT_EQ(renderer.PreparedSprites().OpaqueCount(), 1u) << "only the covering sprite is copied as it is";
    EXPECT_NEAR(canvas.PixelAt(80, 320).b, 1.0f, 0.01f);
    EXPECT_NEAR(canvas.PixelAt(80, 320).r, 0.0f, 0.01f);
    // The sprite is scaled from 40 to 100 pixels, so its hole spans x 255 to 305 and y 295 to 345.
    // The point (280, 320) is the middle of it, while (240, 320) lies on the solid frame.
    EXPECT_NEAR(canvas.PixelAt(280, 320).r, 1.0f, 0.01f) << "the window's hole shows what lies below";
    EXPECT_NEAR(canvas.PixelAt(240, 320).b, 1.0f, 0.01f);

    wall.color.a = 0.5f;  // a fade of the covering sprite blends again
    renderer.Draw(scene);
    // Half of the blue wall over the red back gives 0.5 in both channels. A plain copy would leave
    // no red here.
    EXPECT_NEAR(canvas.PixelAt(80, 320).r, 0.5f, 0.03f);
    EXPECT_NEAR(canvas.PixelAt(80, 320).b, 0.5f, 0.03f);
}

TEST_F(SceneRendererTest, ATextDrawsInItsColourAndARecolourReusesItsRasterisation) {
    Node& node = scene.Root().AddChild(std::make_unique<Node>("Label"));
    node.rect.sizeDelta = {600, 200};
    auto& text = node.AddComponent<Text>();
    text.text = "斗鼠帮";
    text.fontSize = 120;
    text.color = Color{1, 0, 0, 1};
    // The strongest pixel of the label's area in each channel.
    auto strongest = [&] {
        Color best{0, 0, 0, 0};
        for (int y = 270; y < 370; ++y) {
            for (int x = 30; x < 330; ++x) {
                const Color c = canvas.PixelAt(x, y);
                // Each channel keeps its own maximum, so the result may combine different pixels.
                // This avoids having to know where a glyph has a fully covered pixel.
                best = Color{std::max(best.r, c.r), std::max(best.g, c.g), std::max(best.b, c.b), 1};
            }
        }
        return best;
    };
    renderer.Draw(scene);
    // Taken after the first draw, as the baseline for all the recolouring that follows.
    const uint64_t rasterized = renderer.Texts().RasterizeCount();
    Color c = strongest();
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.05f);
    text.color = Color{0, 1, 0, 1};
    renderer.Draw(scene);
    c = strongest();
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.r, 0.05f) << "the red copy is not drawn any more";
    for (int shade = 0; shade < 20; ++shade) {  // a colour animation
        // Blue rises from 0 / 19 = 0 to 19 / 19 = 1, so the last frame is fully blue and can be
        // checked after the loop.
        text.color = Color{0, 0, float(shade) / 19.0f, 1};
        renderer.Draw(scene);
    }
    EXPECT_GT(strongest().b, 0.9f);
    // One red frame, one green and twenty shades of blue all came from the same rasterised text.
    EXPECT_EQ(renderer.Texts().RasterizeCount(), rasterized);
}

}  // namespace
}  // namespace host
