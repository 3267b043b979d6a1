// One whole fight of a late-game team against the hardest level, at 60 fps frame steps, with
// the fight log written (not kept) as in the game. The figure to watch is the fight's cost
// against one frame's budget of 16.67 ms: it must stay far below one hundredth of it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/FightSim.h"
#include "host/Log.h"
#include "host/Random.h"

namespace {

// Seven kinds of 600 soldiers with trained values, against seven kinds of 2 500 enemies.
mg::FightInput LateGame() {
    mg::FightInput in;
    in.index = 1070;
    int64_t atk = 0;
    int64_t hp = 0;
    for (int32_t k = 0; k < 7; ++k) {
        const float a = 12.0f + 6.5f * static_cast<float>(k);
        const float h = 60.0f + 35.0f * static_cast<float>(k);
        in.AddPlayerGroup(1001 + k, 600, a, h);
        atk += static_cast<int64_t>(a * 600.0f);
        hp += static_cast<int64_t>(h * 600.0f);
    }
    in.m_attack = static_cast<int32_t>(static_cast<float>(atk) * 1.35f);
    in.m_hp = static_cast<int32_t>(static_cast<float>(hp) * 1.35f);
    for (int32_t k = 0; k < 7; ++k) {
        in.AddEnemyGroup(1001 + k, 2500, 1.0f + 0.4f * static_cast<float>(k), 80.0f + 30.0f * static_cast<float>(k));
    }
    return in;
}

void BM_WholeFight(benchmark::State& state) {
    const mg::FightInput input = LateGame();
    host::Log log(host::Log::Options{false, false, {}});
    int64_t frames = 0;
    int64_t turns = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        host::SeededRandom random(42);
        mg::FightSim sim(input, random, log);
        struct Turns : mg::FightObserver {
            int64_t n = 0;
            void OnAttack(int32_t camp) override { n += camp == 1; }
        } counter;
        sim.SetObserver(&counter);
        int64_t f = 0;
        while (!sim.Reported()) {
            sim.Update(1.0f / 60.0f);
            ++f;
        }
        frames = f;
        turns = counter.n;
        benchmark::DoNotOptimize(sim.State().m_hp);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["turns"] = static_cast<double>(turns);
    // One fight's time over one 60 fps frame: the target is below 0.01.
    state.counters["frame_fraction"] = seconds / static_cast<double>(state.iterations()) * 60.0;
}
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
