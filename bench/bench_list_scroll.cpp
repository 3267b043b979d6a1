// A list of 1 000 item rows (the kit's recycling list with an item cell, a name, a line of
// detail and an action button per row) scrolled for 60 frames, each frame updated and drawn
// with the software renderer on the 720×1280 design screen, as a player flicks through a long
// warehouse. Counters: "ms_per_frame" and "worst_ms" against the goal of a quarter of a 60 fps
// frame (4.17 ms; "worst_cpu_ms" is the worst frame's own processor time, which a busy machine
// does not inflate), "rows_alive" against "rows_fit" + 2, and how many texts a frame rasterises
// (the rows that scroll in bring new names and amounts).
#include "config/common/QualityInfoConfig.h"
#include "config/item/ItemConfig.h"
#include "framework/AddressManager.h"
#include "framework/FrameworkComponents.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/RecycleList.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/Scene.h"
#include "host/ui/ScrollList.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

// This thread's processor time in seconds: a frame's own cost, without the time the machine
// gave to other programs meanwhile.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct LongList {
    host::Assets assets{MG_DEFAULT_ASSETS};
    host::Log log{host::Log::Options{false, false, {}}};
    host::ComponentRegistry registry;
    host::SpriteSheetLibrary sheets{assets};
    host::TemplateLibrary templates{assets, registry, sheets};
    mg::AddressManager addresses{assets, templates, sheets};
    host::Scene scene;
    std::vector<cfg::item::ItemConfig> items;
    std::vector<cfg::common::QualityInfoConfig> qualities;
    mg::RecycleList* list = nullptr;

    LongList() {
        mg::RegisterFrameworkComponents(registry, mg::FrameworkServices{scene.Input(), log, addresses,
                                                                         [](int id) { return std::to_string(id); }});
        const char* colours[] = {"#FFFFFF", "#3FA9F5", "#B15CFF", "#FF9A2E", "#FF4B4B"};
        for (int q = 0; q < 5; ++q) {
            cfg::common::QualityInfoConfig row;
            row.Quality = cfg::Quality(q);
            row.Color = colours[q];
            qualities.push_back(row);
        }
        for (int i = 0; i < 1000; ++i) {
            cfg::item::ItemConfig row;
            row.Id = 20000 + i;
            row.Icon = "icon_item_" + std::to_string(row.Id);
            row.Quality = cfg::Quality(i % 5);
            row.Name = "斗鼠道具" + std::to_string(i + 1) + "号";
            items.push_back(row);
        }
        host::Node& node = scene.Root().AddChild(templates.Instantiate("UI/Kit/RecycleList"));
        list = node.GetComponent<mg::RecycleList>();
        list->SetBinder([this](host::Node& row, int index) {
            const cfg::item::ItemConfig& item = items[size_t(index)];
            row.Find("ItemCell")->GetComponent<mg::ItemCell>()->SetItem(item, &qualities[size_t(index % 5)], 1000.0 * index + 7);
            row.Find("Name")->GetComponent<host::Text>()->text = item.Name;
            row.Find("Detail")->GetComponent<host::Text>()->text = "库存 " + std::to_string(index * 3);
            row.Find("actionBtn/Label")->GetComponent<host::Text>()->text = "使用";
        });
        list->SetCount(int(items.size()));
    }
};

void BM_ListScroll60Frames(benchmark::State& state) {
    host::SdlLibraries sdl(false);
    LongList longList;
    host::FontLibrary fonts(host::FontLibrary::FindDefault(longList.assets));
    host::SoftwareCanvas canvas(720, 1280);
    host::SceneRenderer renderer(canvas.Renderer(), longList.assets, fonts);
    host::ScrollList& scroll = *longList.list->Scroll();
    renderer.Draw(longList.scene);
    const uint64_t rasterisedBefore = renderer.Texts().RasterizeCount();
    double seconds = 0.0;
    double worst = 0.0;
    double worstCpu = 0.0;
    int64_t frames = 0;
    size_t mostAlive = 0;
    float step = 230.0f;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadSeconds();
            // A steady flick: about a row and a half a frame, turning back at either end.
            if (scroll.Offset() + step > scroll.MaxOffset() || scroll.Offset() + step < 0.0f) step = -step;
            scroll.SetOffset(scroll.Offset() + step);
            longList.scene.Update(1.0f / 60.0f);
            renderer.Draw(longList.scene);
            double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += took;
            worst = std::max(worst, took);
            worstCpu = std::max(worstCpu, ThreadSeconds() - cpuStart);
            mostAlive = std::max(mostAlive, longList.list->RowsAlive());
            ++frames;
        }
    }
    state.counters["ms_per_frame"] = frames > 0 ? 1000.0 * seconds / double(frames) : 0.0;
    state.counters["worst_ms"] = 1000.0 * worst;
    state.counters["worst_cpu_ms"] = 1000.0 * worstCpu;
    state.counters["rows_alive"] = double(mostAlive);
    state.counters["rows_fit"] = double(longList.list->RowsThatFit());
    state.counters["texts_rasterised_per_frame"] =
        frames > 0 ? double(renderer.Texts().RasterizeCount() - rasterisedBefore) / double(frames) : 0.0;
}

}  // namespace

BENCHMARK(BM_ListScroll60Frames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
