// A simulated hour of play by the player bot on a new game with the bundled data: the real
// session and screens, frames of 1/60 s while it taps and longer steps while it waits, the
// record and chart written at the end. Figure to watch: the wall time of the hour, at most
// 30 s; the counters say how much the bot did in it.
#include <benchmark/benchmark.h>

#include "app/BotRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

void BM_BotHour(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mg_bench_bot_hour";
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    int code = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        mg::app::BotOptions options;
        options.game.dataDir = dir / "data";
        options.game.assetsDir = MG_DEFAULT_ASSETS;
        options.game.seed = 1;
        options.game.fixedNow = host::DateTime::FromCivil(2026, 3, 14, 9);
        options.game.logToStderr = false;
        options.minutes = 60;
        options.out = dir / "out";
        code = mg::app::PlayBot(options);
    }
    std::ifstream summary(dir / "out" / "summary.json");
    std::stringstream text;
    text << summary.rdbuf();
    const std::string s = text.str();
    const size_t taps = s.find("\"taps\":");
    state.counters["taps"] = taps == std::string::npos ? 0.0 : std::atof(s.c_str() + taps + 7);
    state.counters["exit_code"] = code;
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_BotHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
