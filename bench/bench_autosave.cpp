// The frame that starts an autosave, on a late-game save built from the bundled tables (every
// item, every industry at its top level, 200 mice) and on rosters of up to 10 000 mice: the
// game's own frame with a save asked for (tick, stamp, encoding, hand-over to the background
// writer), against a frame without a save and against writing the save on the calling thread
// as every save did before. Figure to watch: the autosave frame under a quarter of a 60 fps
// frame (4.17 ms).
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "config/Tables.h"
#include "rules/MainManager.h"
#include "state/SaveCodec.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

struct LateSession {
    explicit LateSession(int mice) : data(std::filesystem::temp_directory_path() / ("mg_bench_autosave_" + std::to_string(mice))) {
        std::filesystem::remove_all(data);
        mg::app::GameOptions options;
        options.dataDir = data;
        options.assetsDir = MG_DEFAULT_ASSETS;
        options.seed = 11;
        options.fixedNow = host::DateTime::FromCivil(2026, 6, 1, 12);
        options.logToStderr = false;
        game = std::make_unique<mg::app::Game>(options);
        game->Start();
        mg::MainManager& main = game->Main();
        mg::PlayerData& p = main.Player();
        const cfg::Tables& tables = main.Tables();
        for (const auto* row : tables.TbItemConfig().DataList()) {
            if (!p.Package.Find(row->Id)) p.Package.Set(row->Id, main.Records().NewItem(row->Id, 1000.0));
        }
        for (const auto* row : tables.TbIndustryConfig().DataList()) {
            mg::IndustryBase& industry = p.GetIndustry(row->Id, main.Records());
            industry.isUnlock = true;
            while (industry.level < row->MaxLevel && static_cast<size_t>(industry.level + 1) < row->Income.size()) {
                main.AddIndustryLevel(row->Id);
            }
        }
        for (int i = 0; i < mice; ++i) main.AddMouse(main.NewMouseBase(1 + i % 5));
        game->Saver().Flush();
        saveBytes = mg::SaveCodec::Write(p).size();
    }
    ~LateSession() {
        game.reset();
        std::filesystem::remove_all(data);
    }
    std::filesystem::path data;
    std::unique_ptr<mg::app::Game> game;
    size_t saveBytes = 0;
};

void Report(benchmark::State& state, const LateSession& s) {
    state.counters["save_bytes"] = static_cast<double>(s.saveBytes);
    state.counters["of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameMs / 1000.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AutosaveFrame(benchmark::State& state) {
    LateSession s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.game->Main().RequestSave();
        s.game->Frame(1.0f / 60.0f);
        state.PauseTiming();
        s.game->Saver().Flush();  // each measured frame starts with the writer idle
        state.ResumeTiming();
    }
    Report(state, s);
}
BENCHMARK(BM_AutosaveFrame)->Arg(200)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutSave(benchmark::State& state) {
    LateSession s(static_cast<int>(state.range(0)));
    for (auto _ : state) s.game->Frame(1.0f / 60.0f);
    Report(state, s);
}
BENCHMARK(BM_FrameWithoutSave)->Arg(200)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole save on the calling thread: encoding, writing, fsync and rename. This is what the
// frame no longer waits for.
void BM_SaveOnTheCallingThread(benchmark::State& state) {
    LateSession s(static_cast<int>(state.range(0)));
    mg::MainManager& main = s.game->Main();
    main.UseBackgroundSaver(nullptr);
    for (auto _ : state) {
        if (!main.OffLine()) state.SkipWithError("the save was not written");
    }
    main.UseBackgroundSaver(&s.game->Saver());
    Report(state, s);
}
BENCHMARK(BM_SaveOnTheCallingThread)->Arg(200)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
