// The frame tick on a late-game state (30 industries, 8 running competitions, 2 trainings, a
// recruitment queue, 20 goods), and the offline catch-up after a year away together with the
// frame that works it off (every goods drift of the year). Figures to watch: one tick against
// a 60 fps frame (16.67 ms) must stay below a thousandth of it; the catch-up must fit in a frame.
#include <benchmark/benchmark.h>

#include "config/ConfigManager.h"
#include "config/Tables.h"
#include "host/Clock.h"
#include "host/Log.h"
#include "host/Random.h"
#include "rules/GamerManager.h"
#include "rules/LoggingPresentation.h"
#include "rules/MainManager.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kIndustries = 30;
constexpr int kGoods = 20;

// The bundled tables hold fewer industries and goods than a late game; these documents
// replace theirs.
std::string IndustryDoc() {
    // Builds a JSON array with ids 1 to kIndustries without a gap, the same range LateGame
    // unlocks.
    std::string doc = "[";
    for (int id = 1; id <= kIndustries; ++id) {
        std::string income = "[";
        // Level 0 counts too, so a MaxLevel of 10 needs eleven entries. Id 3 at level 2 earns 10 *
        // 3 + 5 * 2 = 40.
        for (int level = 0; level <= 10; ++level) {
            income += (level ? ", " : "") + std::string(R"({"Id": 10001, "Num": )") + std::to_string(10 * id + 5 * level) + "}";
        }
        income += "]";
        // The comma goes before every entry but the first, which keeps the array valid JSON. Cycle
        // differs for each id: id 1 gives 3 + 7 = 10, id 8 gives 3 + 56 = 59, and id 9 wraps round
        // to 3 + 6 = 9.
        doc += (id > 1 ? ", " : "") + std::string(R"({"Id": )") + std::to_string(id) +
               R"(, "Name": {"key": "i", "text": "产业"}, "Desc": {"key": "d", "text": "说明"}, "Quality": 0, "Cycle": )" +
               std::to_string(3 + (id * 7) % 57) + R"(.0, "MaxLevel": 10, "ExtraItem": [], "Income": )" + income +
               R"(, "CostItem": [{"Id": 10001, "Num": 100}], "UnLockItem": 10401})";
    }
    return doc + "]";
}

std::string GoodsDoc() {
    std::string doc = "[";
    for (int id = 1; id <= kGoods; ++id) {
        // The ceiling is four times the floor, so good 5 moves between 50 and 200.
        doc += (id > 1 ? ", " : "") + std::string(R"({"Id": )") + std::to_string(id) +
               R"(, "Name": {"key": "g", "text": "货物"}, "MinValue": )" + std::to_string(10 * id) +
               R"(.0, "MaxValue": )" + std::to_string(40 * id) + R"(.0, "GoodDriftMin": -0.15, "GoodDriftMax": 0.15})";
    }
    return doc + "]";
}

struct LateGame {
    LateGame()
        : configs(host::Assets(MG_DEFAULT_ASSETS)),
          tables(std::make_unique<cfg::Tables>([this](const std::string& name) {
              // Only these two tables are replaced; every other name is read from the bundled
              // configuration.
              if (name == "business_tbindustryconfig") return cfg::Document::Parse(name, IndustryDoc());
              if (name == "business_tbgoodsconfig") return cfg::Document::Parse(name, GoodsDoc());
              return configs.GetConfig(name);
          })),
          clock(host::DateTime::FromCivil(2026, 6, 1, 12)),
          random(7),
          log(host::Log::Options{.toStderr = false, .capture = false,
                                 .file = std::filesystem::temp_directory_path() / "mg_bench_tick.log"}),
          presentation(log),
          main(MainManager::Context{*tables, clock, random, log, std::filesystem::temp_directory_path() / "mg_bench_tick",
                                    presentation}),
          gamer(main) {
        main.BindTimedSessionSteps();
        main.BindMouseSessionSteps();
        main.InitPlayer();
        mg::PlayerData& p = main.Player();
        p.CurrentChapterID = 2;
        p.CurrentLevelID = 1010;
        for (int id = 1; id <= kIndustries; ++id) {
            mg::IndustryBase& industry = p.GetIndustry(id, main.Records());
            industry.isUnlock = true;
            // Starting times run from 0 to 4, so the industries are not all in step. They stay
            // below the shortest Cycle, which is 7 for id 25.
            industry.time = static_cast<float>(id % 5);
        }
        // The result is dropped: the call is made to bring each good into the player's state.
        for (int id = 1; id <= kGoods; ++id) p.GetGoods(id, main.Records());
        // Competitions and trainings that stay running for the whole measurement.
        for (mg::MouseMatchBase& match : p.MouseMatchList) {
            match.isStart = true;
            // A year is 31,536,000 seconds, about 3% of this value, so the catch-up does not come
            // near the end of a match either.
            match.Time = 1e9f;
        }
        // This marks the entries already in the list and adds none.
        for (auto& [slot, train] : p.MouseTrainList) train.isTraining = true;
        for (int k = 0; k < 3; ++k) main.AddSoldierRecruit(mg::SoldierRecruitItem(1001 + k, 1000000));
        // Runs after the state is filled, so the manager starts from the late game and not from a
        // new player.
        gamer.Init();
    }

    using MainManager = mg::MainManager;
    // The order of these members decides the order of construction, whatever the initializer list
    // says. The table loader reads configs, main takes the tables, clock, random, log and
    // presentation, and gamer takes main, so each must stay below what it uses.
    cfg::ConfigManager configs;
    std::unique_ptr<cfg::Tables> tables;
    host::FixedClock clock;
    host::SeededRandom random;
    host::Log log;
    mg::LoggingPresentation presentation;
    mg::MainManager main;
    mg::GamerManager gamer;
};

void BM_Tick(benchmark::State& state) {
    LateGame game;
    // The same game runs on through all iterations, which is why its matches need so much time
    // left.
    for (auto _ : state) game.gamer.Tick(1.0f / 60.0f);
    // Rate and invert together give measured time divided by this value. With 60,000 ticks the
    // value is 1000 seconds of frames, so 0.01 s of work reports 0.00001.
    state.counters["of_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameMs / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tick);

void BM_CatchUpAfterAYear(benchmark::State& state) {
    LateGame game;
    // A full copy taken before the first round, since each catch-up changes the live player.
    const mg::PlayerData start = game.main.Player();
    // The clock is fixed at noon on 1 June 2026, so this is noon on 1 June 2025 for every round.
    const std::string yearAgo = game.clock.Now().AddSeconds(-365.0 * 86400.0).ToString();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this copy, the gains of one round would carry into the next. Time is set after
        // it because the copy overwrites that field too.
        game.main.Player() = start;
        game.main.Player().Time = yearAgo;
        state.ResumeTiming();
        game.main.OnlineGetFun();
        game.gamer.Tick(1.0f / 60.0f);
    }
    // Here one iteration is the catch-up plus its tick, so 1.0 means the two together fill a whole
    // frame.
    state.counters["of_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameMs / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CatchUpAfterAYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
