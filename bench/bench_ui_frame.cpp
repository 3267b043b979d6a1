// One frame of a busy screen — update and draw — in the software renderer: 200 nodes (rows of
// a list with backgrounds, icons, bars and badges) and 50 texts on the 720×1280 design screen.
// The "of_60fps_frame" counter is the frame's share of the 16.7 ms a frame may take at 60 fps.
// A second case changes one text every frame (a countdown), which rasterises that one text.
// A third is the same screen standing still: the window's frame then only updates the scene
// and asks the redraw decision, which walks the tree and finds nothing to draw.
#include "host/Files.h"
#include "host/anim/Tweens.h"
#include "host/render/FontLibrary.h"
#include "host/render/RedrawPolicy.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// Builds one fixed scene that the benchmarks below measure, so their figures can be compared. The
// constructor fills the tree through the Add helpers, which also keep the counts reported as
// counters. RunFrames updates and draws that scene in a timed loop, optionally rewriting the text
// that countdown points to; the idle case stops the tweens and only asks the redraw policy. Each
// benchmark call builds its own screen, outside its measured loop.
struct BusyScreen {
    host::Assets assets{MG_DEFAULT_ASSETS};
    // Holds on to the line above: members are built in declaration order, so assets must stay
    // before sheets.
    host::SpriteSheetLibrary sheets{assets};
    host::Scene scene;
    host::Text* countdown = nullptr;
    size_t nodes = 0;
    size_t texts = 0;

    // Counts only nodes made here, so the scene's own root is left out: 1 screen + 25 rows × 8
    // nodes = 201.
    host::Node& Add(host::Node& parent, const std::string& name) {
        ++nodes;
        return parent.AddChild(std::make_unique<host::Node>(name));
    }
    // A null sprite skips the atlas lookup and leaves image.sprite at its default.
    host::Image& AddImage(host::Node& node, host::Color color, const char* sprite) {
        auto& image = node.AddComponent<host::Image>();
        image.color = color;
        if (sprite) image.sprite = sheets.Get("SpriteAtlas/CommonAtlas.spriteatlas")->GetSprite(sprite);
        image.mode = host::ImageMode::Sliced;
        return image;
    }
    host::Text& AddText(host::Node& node, std::string value, float size, host::HAlign align) {
        ++texts;
        auto& text = node.AddComponent<host::Text>();
        text.text = std::move(value);
        text.fontSize = size;
        text.alignment = align;
        return text;
    }

    BusyScreen() {
        host::Node& screen = Add(scene.Root(), "Screen");
        screen.rect.Stretch();
        AddImage(screen, {0.18f, 0.16f, 0.28f, 1.0f}, nullptr);
        for (int i = 0; i < 25; ++i) {
            host::Node& row = Add(screen, "Row" + std::to_string(i));
            row.rect.anchorMin = {0.0f, 1.0f};
            row.rect.anchorMax = {1.0f, 1.0f};
            row.rect.pivot = {0.5f, 1.0f};
            row.rect.sizeDelta = {-40.0f, 44.0f};
            // Rows step down by 50 with a height of 44, leaving gaps of 6. Row 24 starts at -20 -
            // 1200 = -1220 and ends at -1264, still inside the 1280 screen.
            row.rect.localPosition = {0.0f, -20.0f - 50.0f * float(i)};
            AddImage(row, {1.0f, 0.96f, 0.88f, 1.0f}, "RoundRect");
            host::Node& icon = Add(row, "Icon");
            icon.rect.anchorMin = icon.rect.anchorMax = {0.0f, 0.5f};
            icon.rect.localPosition = {30.0f, 0.0f};
            icon.rect.sizeDelta = {36.0f, 36.0f};
            AddImage(icon, {0.9f, 0.5f, 0.3f, 1.0f}, "Circle");
            host::Node& name = Add(row, "Name");
            name.rect.anchorMin = name.rect.anchorMax = {0.0f, 0.5f};
            name.rect.pivot = {0.0f, 0.5f};
            name.rect.localPosition = {60.0f, 0.0f};
            name.rect.sizeDelta = {260.0f, 40.0f};
            AddText(name, "斗鼠 " + std::to_string(i + 1) + " 号", 26.0f, host::HAlign::Left);
            host::Node& value = Add(row, "Value");
            value.rect.anchorMin = value.rect.anchorMax = {1.0f, 0.5f};
            value.rect.pivot = {1.0f, 0.5f};
            value.rect.localPosition = {-20.0f, 0.0f};
            value.rect.sizeDelta = {160.0f, 40.0f};
            host::Text& amount = AddText(value, std::to_string(1000 + 37 * i) + "K", 26.0f, host::HAlign::Right);
            // Row 0's amount is the text that the changing case rewrites; the pointer is set
            // before the constructor ends.
            if (i == 0) countdown = &amount;
            host::Node& bar = Add(row, "Bar");
            bar.rect.anchorMin = bar.rect.anchorMax = {0.5f, 0.5f};
            bar.rect.sizeDelta = {160.0f, 12.0f};
            AddImage(bar, {0.3f, 0.3f, 0.3f, 1.0f}, nullptr);
            host::Node& fill = Add(bar, "Fill");
            fill.rect.Stretch();
            // The fill's right anchor follows the row number: row 7 gives 0.7, rows 0, 10 and 20
            // give an empty bar, and none exceeds 0.9.
            fill.rect.anchorMax.x = float(i % 10) / 10.0f;
            AddImage(fill, {0.3f, 0.8f, 0.4f, 1.0f}, nullptr);
            host::Node& badge = Add(row, "Badge");
            badge.rect.anchorMin = badge.rect.anchorMax = {1.0f, 1.0f};
            badge.rect.sizeDelta = {16.0f, 16.0f};
            AddImage(badge, {0.95f, 0.2f, 0.2f, 1.0f}, "Circle");
            // Carries no component, so it adds to the tree without adding an image or text.
            Add(row, "Spacer");
            // Something moves on every frame, as on a live screen.
            scene.Tweens().Play(host::Tweens::MoveBy(badge, {0.0f, 4.0f}, 1000.0f));
        }
    }
};

void RunFrames(benchmark::State& state, bool changeOneText) {
    // Declared first and so destroyed last, after the fonts, canvas and renderer.
    host::SdlLibraries sdl(false);
    BusyScreen busy;
    host::FontLibrary fonts(host::FontLibrary::FindDefault(busy.assets));
    host::SoftwareCanvas canvas(720, 1280);
    host::SceneRenderer renderer(canvas.Renderer(), busy.assets, fonts);
    renderer.Draw(busy.scene);  // the first frame rasterises every text
    // Taken after the warm-up draw, so the first rasterising of all texts is not charged to the
    // measured frames.
    uint64_t rasterisedBefore = renderer.Texts().RasterizeCount();
    int64_t frame = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Runs from 0 to 599 and starts over; neighbouring frames always get different strings,
        // even at the wrap.
        if (changeOneText) busy.countdown->text = std::to_string(frame % 600) + "秒";
        // A fixed step keeps the animation the same per frame, however long the frame really took.
        busy.scene.Update(1.0f / 60.0f);
        renderer.Draw(busy.scene);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frame;
    }
    state.counters["nodes"] = double(busy.nodes);
    state.counters["texts"] = double(busy.texts);
    // Mean seconds per frame over the frame budget: 0.005 s gives 0.3. Zero frames report 0
    // instead of dividing by zero.
    state.counters["of_60fps_frame"] = frame > 0 ? (seconds / double(frame)) / (1.0 / 60.0) : 0.0;
    state.counters["rasterised_per_frame"] =
        frame > 0 ? double(renderer.Texts().RasterizeCount() - rasterisedBefore) / double(frame) : 0.0;
}

void BM_UiFrame(benchmark::State& state) {
    RunFrames(state, false);
}

void BM_UiFrameOneTextChanging(benchmark::State& state) {
    RunFrames(state, true);
}

void BM_UiIdleFrameDecision(benchmark::State& state) {
    BusyScreen busy;
    // Stops the badge movements started by the constructor, which would otherwise keep the screen
    // changing.
    busy.scene.Tweens().KillAll();
    host::RedrawPolicy redraw;
    // Asked once before the loop with its answer dropped, so the first decision on a new scene is
    // not counted in drawn.
    redraw.ShouldDraw(busy.scene, 540, 960);
    int64_t drawn = 0;
    for (auto _ : state) {
        busy.scene.Update(1.0f / 60.0f);
        drawn += redraw.ShouldDraw(busy.scene, 540, 960) ? 1 : 0;
    }
    state.counters["nodes"] = double(busy.nodes);
    state.counters["drawn"] = double(drawn);
}

}  // namespace

BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiIdleFrameDecision)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrameOneTextChanging)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
