// A node scaled by a negative factor shows its picture mirrored: the battle draws every fighter
// facing right and turns the enemy's side around by scaling its slots by −1.
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TempAssets.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(MirroredImageTest, ANegativeScaleFlipsThePictureNotJustItsPlace) {
    SdlLibraries sdl{false};
    testing_assets::TempAssets files;
    Assets assets = files.Assets();
    // Red on the left half, blue on the right.
    files.Write("Art/Kit/Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
        <rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" fill="#0000ff"/></svg>)");
    files.Write("SpriteAtlas/Kit.spriteatlas", R"({"svg": "Art/Kit", "size": [200, 100]})");
    FontLibrary fonts(FontLibrary::FindDefault(assets));
    SoftwareCanvas canvas(720, 1280);
    SceneRenderer renderer(canvas.Renderer(), assets, fonts);
    SpriteSheetLibrary sheets(assets);
    Scene scene;
    Node& holder = scene.Root().AddChild(std::make_unique<Node>("Slot"));
    Node& flag = holder.AddChild(std::make_unique<Node>("Flag"));
    flag.rect.sizeDelta = {200, 100};  // x 260..460 on the canvas
    flag.AddComponent<Image>().sprite = sheets.Get("SpriteAtlas/Kit.spriteatlas")->GetSprite("Flag");
    const struct {
        Vec2 scale;
        bool redOnTheLeft;
    } cases[] = {{{1, 1}, true}, {{-1, 1}, false}, {{-1, -1}, false}, {{1, -1}, true}};
    for (const auto& c : cases) {
        holder.rect.localScale = c.scale;  // on the parent, as a battle slot carries it
        renderer.Draw(scene);
        const Color left = canvas.PixelAt(300, 640);
        const Color right = canvas.PixelAt(420, 640);
        EXPECT_EQ(left.r > 0.9f, c.redOnTheLeft) << c.scale.x << "," << c.scale.y;
        EXPECT_EQ(right.b > 0.9f, c.redOnTheLeft) << c.scale.x << "," << c.scale.y;
        EXPECT_GT(left.r + left.b, 0.9f) << "the picture stays in its place";
    }
}

}  // namespace
}  // namespace host
