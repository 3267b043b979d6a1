// One frame of the headquarters screen and of the warehouse screen on a late-game save, as
// the window runs it: the game's tick, the screens' update and a full draw with the software
// renderer on the 720×1280 design screen. The save is made here from the bundled tables: every
// item in the millions (every soldier kind and training unlocked), trainings levelled, a
// recruitment queue of 60 orders and every souvenir owned. The "of_60fps_frame" counter is the
// frame's share of 16.7 ms; the goal is each under a quarter (0.25).
#include <benchmark/benchmark.h>

#include "BenchSession.h"

#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"
#include "framework/guide/GuideManager.h"
#include "config/GameIds.h"
#include "config/Tables.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "host/Files.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Scene.h"
#include "rules/MainManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr float kDt = 1.0f / 60.0f;

struct LateScreens : mg::bench::BenchSession {
    LateScreens() : BenchSession("mg_bench_hq_warehouse", 5) {
        MakeLate();
        for (int i = 0; i < 5; ++i) Frame();
    }

    void MakeLate() {
        mg::MainManager& main = game->Main();
        const cfg::Tables& tables = main.Tables();
        // Every item in the millions: the unlock items open every soldier kind and training,
        // and the grid shows abbreviated amounts.
        for (const auto* row : tables.TbItemConfig().DataList()) {
            if (row->UseType != cfg::ItemUseType::Auto || row->UseCategory == cfg::ItemUseCategory::UnlockIndustry) {
                main.AddItem(row->Id, 1234567.0 + row->Id);
            }
        }
        for (const auto* row : tables.TbSoldierTrainConfig().DataList()) {
            for (int level = 0; level < row->MaxLevel / 2; ++level) main.BuySoldierTrainLevel(row->Id);
        }
        for (const auto* row : tables.TbCollectionConfig().DataList()) main.AddCollection(row->Id);
        // A long queue: orders of every kind in turn, paid from a late-game fortune.
        main.AddItem(ids::kMoney, 1e12);
        for (int i = 0; i < 60; ++i) {
            const auto* row = tables.TbSoldierConfig().DataList()[size_t(i) % tables.TbSoldierConfig().DataList().size()];
            main.RecruitSoldier(row->Id, 5 + i);
        }
        if (main.Player().SoldierRecruitQueue.size() < 20) throw std::runtime_error("the late save has no long queue");
    }

    void Open(mg::PageName page) {
        if (!screens->Screens().Context().pages.OpenPage(page)) throw std::runtime_error("page did not open");
        for (int i = 0; i < 60; ++i) Frame();  // past the opening animation
    }

    void Frame() {
        game->Frame(kDt);
        screens->Screens().Update(kDt);
    }

};

void Measure(benchmark::State& state, mg::PageName page, const char* clickFirst) {
    host::SdlLibraries sdl(false);
    LateScreens late;
    late.Open(page);
    if (clickFirst && !mg::app::ClickNode(late.screens->Scene(), clickFirst)) throw std::runtime_error(clickFirst);
    host::FontLibrary fonts(host::FontLibrary::FindDefault(late.assets));
    host::SoftwareCanvas canvas(720, 1280);
    host::SceneRenderer renderer(canvas.Renderer(), late.assets, fonts);
    for (int i = 0; i < 3; ++i) {
        late.Frame();
        renderer.Draw(late.screens->Scene());  // the sheets and the texts on screen are made once
    }
    // The two halves of the frame, to tell where the time goes.
    double updateSeconds = 0.0;
    double drawSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        late.Frame();
        const auto updated = std::chrono::steady_clock::now();
        renderer.Draw(late.screens->Scene());
        const auto drawn = std::chrono::steady_clock::now();
        updateSeconds += std::chrono::duration<double>(updated - start).count();
        drawSeconds += std::chrono::duration<double>(drawn - updated).count();
    }
    const double n = std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["update_ms"] = updateSeconds * 1000.0 / n;
    state.counters["draw_ms"] = drawSeconds * 1000.0 / n;
    state.counters["queue"] = static_cast<double>(late.game->Main().Player().SoldierRecruitQueue.size());
    state.counters["items"] = static_cast<double>(late.game->Main().Player().Package.size());
    state.counters["of_60fps_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameMs / 1000.0,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HeadQuartersFrame(benchmark::State& state) { Measure(state, mg::PageName::HeadQuartersPanel, nullptr); }
BENCHMARK(BM_HeadQuartersFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadQuartersTrainingTabFrame(benchmark::State& state) {
    Measure(state, mg::PageName::HeadQuartersPanel, "UGUI/Panels/HeadQuartersPanel/tabs/Tab2");
}
BENCHMARK(BM_HeadQuartersTrainingTabFrame)->Unit(benchmark::kMicrosecond);

// The fullest tab of the warehouse: every deed.
void BM_WarehouseFrame(benchmark::State& state) {
    Measure(state, mg::PageName::WarehousePanel, "UGUI/Panels/WarehousePanel/tabs/Tab4");
}
BENCHMARK(BM_WarehouseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
