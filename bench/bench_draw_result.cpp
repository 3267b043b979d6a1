// One frame of the draw result pop-up with ten cards being turned up, on the game's own screens
// (a session begun at the main panel, the draw screen open, a paid ten-draw): the session's
// tick, the screens' update and the software renderer drawing the whole 720×1280 screen. The
// cards are turned face down again whenever all ten are up, so every measured frame has the
// reveal in progress. Figure to watch: under a quarter of a 60 fps frame (4.17 ms);
// "of_60fps_frame" is the frame's share of 16.7 ms.
#include <benchmark/benchmark.h>

#include "BenchSession.h"

#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"
#include "framework/guide/GuideManager.h"
#include "config/GameIds.h"
#include "host/Files.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Scene.h"
#include "rules/MainManager.h"
#include "screens/draw/DrawResultPopCpt.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr float kDt = 1.0f / 60.0f;

struct DrawSession : mg::bench::BenchSession {
    DrawSession() : BenchSession("mg_bench_draw_result", 5) {
        mg::MainManager& main = game->Main();
        for (int32_t level = ids::kFirstLevel; level <= ids::kDrawUnlockLevel; ++level) main.LevelComplete(level);
        main.AddItem(10005, 100);
        Frames(2);
        Tap("UGUI/Panels/MainPanel/Buttons/Treasurebtn");
        Frames(30);
        Tap("UGUI/Panels/DrawPanel/Card/tenBtn");
        Frames(1);
        host::Node* pop = screens->Scene().Find("UGUI/Popups/DrawResultPop");
        result = pop ? pop->GetComponent<mg::DrawResultPopCpt>() : nullptr;
        if (!result || result->Results().size() != 10) throw std::runtime_error("no ten-draw result on screen");
        lines = result->Results();
    }
    void Tap(const char* path) {
        if (!mg::app::ClickNode(screens->Scene(), path)) throw std::runtime_error(std::string("cannot tap ") + path);
    }
    void Frame() {
        game->Frame(kDt);
        screens->Screens().Update(kDt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    mg::DrawResultPopCpt* result = nullptr;
    std::vector<mg::DrawResultItem> lines;
};

void BM_DrawResultFrame(benchmark::State& state) {
    host::SdlLibraries sdl(false);
    DrawSession session;
    const host::Assets assets(MG_DEFAULT_ASSETS);
    host::FontLibrary fonts(host::FontLibrary::FindDefault(assets));
    host::SoftwareCanvas canvas(720, 1280);
    host::SceneRenderer renderer(canvas.Renderer(), assets, fonts);
    // A first pass turns every card up once: their texts and sprites are rasterised then.
    session.result->Skip();
    renderer.Draw(session.screens->Scene());
    session.result->ApplyInfo(session.lines);
    double seconds = 0.0;
    int64_t revealed = 0;
    for (auto _ : state) {
        if (session.result->AllRevealed()) {
            state.PauseTiming();
            session.result->ApplyInfo(session.lines);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        session.Frame();
        renderer.Draw(session.screens->Scene());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        revealed += session.result->Revealed();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["of_60fps_frame"] = iterations > 0 ? seconds / iterations * 1000.0 / kFrameMs : 0.0;
    state.counters["cards_up_avg"] = iterations > 0 ? static_cast<double>(revealed) / iterations : 0.0;
}
BENCHMARK(BM_DrawResultFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
