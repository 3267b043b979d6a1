// One frame of the mice screen's roster with 200 mice, on the game's own session and screens:
// the game's tick, the screens' update and the draw in the software renderer at 720×1280.
// Cases: the roster standing still, and scrolled a little every frame (rows leave one end
// and are filled again for the mice that come in, so their texts are rasterised anew).
// Figure to watch: "of_frame", the share of a quarter of a 60 fps frame (4.17 ms) — under 1.
#include <benchmark/benchmark.h>

#include "BenchSession.h"

#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"
#include "framework/guide/GuideManager.h"
#include "config/GameIds.h"
#include "framework/kit/RecycleList.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/ScrollList.h"
#include "rules/MainManager.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0 / 4.0;

struct RosterSession : mg::bench::BenchSession {
    explicit RosterSession(int mice) : BenchSession("mg_bench_mouse_roster", 7) {
        mg::MainManager& main = game->Main();
        main.Player().CurrentLevelID = ids::kMouseUnlockLevel;
        main.LevelEvent.Invoke();  // the main panel opens the mice button
        while (static_cast<int>(main.Player().MouseList.size()) < mice) {
            main.AddMouse(main.NewMouseBase(1 + static_cast<int>(main.Player().MouseList.size()) % 5));
        }
        Frames(2);
        if (!mg::app::ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/Mousebtn")) throw std::runtime_error("no mouse button");
        Frames(60);
        host::Node* list = screens->Scene().Find("UGUI/Panels/MousePanel/MouseRosterRoot/List");
        roster = list ? list->GetComponent<mg::RecycleList>() : nullptr;
        if (!roster || roster->Count() != mice) throw std::runtime_error("the roster does not show every mouse");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->Frame(1.0f / 60.0f);
            screens->Screens().Update(1.0f / 60.0f);
        }
    }
    mg::RecycleList* roster = nullptr;
};

void RunFrames(benchmark::State& state, float scrollStep) {
    host::SdlLibraries sdl(false);
    RosterSession s(static_cast<int>(state.range(0)));
    const host::Assets assets(MG_DEFAULT_ASSETS);
    host::FontLibrary fonts(host::FontLibrary::FindDefault(assets));
    host::SoftwareCanvas canvas(720, 1280);
    host::SceneRenderer renderer(canvas.Renderer(), assets, fonts);
    renderer.Draw(s.screens->Scene());  // the first frame rasterises every text and sheet
    host::ScrollList& scroll = *s.roster->Scroll();
    float step = scrollStep;
    using Clock = std::chrono::steady_clock;
    double tick = 0.0, update = 0.0, draw = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (step != 0.0f) {
            if (scroll.Offset() + step > scroll.MaxOffset() || scroll.Offset() + step < 0.0f) step = -step;
            scroll.SetOffset(scroll.Offset() + step);
        }
        s.game->Frame(1.0f / 60.0f);
        const auto ticked = Clock::now();
        s.screens->Screens().Update(1.0f / 60.0f);
        const auto updated = Clock::now();
        renderer.Draw(s.screens->Scene());
        const auto drawn = Clock::now();
        tick += std::chrono::duration<double>(ticked - start).count();
        update += std::chrono::duration<double>(updated - ticked).count();
        draw += std::chrono::duration<double>(drawn - updated).count();
    }
    const double n = static_cast<double>(state.iterations());
    const double ms = (tick + update + draw) * 1000.0 / n;
    state.counters["frame_ms"] = ms;
    state.counters["tick_ms"] = tick * 1000.0 / n;
    state.counters["update_ms"] = update * 1000.0 / n;
    state.counters["draw_ms"] = draw * 1000.0 / n;
    state.counters["of_frame"] = ms / kBudgetMs;
    state.counters["rows_alive"] = static_cast<double>(s.roster->RowsAlive());
}

void BM_MouseRosterFrameStill(benchmark::State& state) { RunFrames(state, 0.0f); }
void BM_MouseRosterFrameScrolling(benchmark::State& state) { RunFrames(state, 23.0f); }

BENCHMARK(BM_MouseRosterFrameStill)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MouseRosterFrameScrolling)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
