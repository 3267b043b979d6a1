// Writing and reading a late-game save (300 mice, 30 souvenirs, 30 industries, 100 levels,
// 8 competitions, a full shop and task lists), against simdjson parsing the same bytes alone.
// After the benchmarks it prints the save's size and the ratio of the codec's write + read to
// the bare parse; the codec should stay within 4x.
#include "state/SaveCodec.h"

#include "../tests/state/FakeRecordFactory.h"
#include "../tests/state/LateGamePlayer.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

const mgtest::FakeRecordFactory& Records() {
    static const mgtest::FakeRecordFactory records;
    return records;
}

const mg::PlayerData& LatePlayer() {
    static const mg::PlayerData player = mgtest::MakeLateGamePlayer(Records());
    return player;
}

const std::string& LateSave() {
    static const std::string text = mg::SaveCodec::Write(LatePlayer());
    return text;
}

void BM_SaveWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(mg::SaveCodec::Write(LatePlayer()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LateSave().size()));
    state.counters["save_bytes"] = static_cast<double>(LateSave().size());
}

void BM_SaveRead(benchmark::State& state) {
    mg::SaveCodec codec;
    for (auto _ : state) {
        mg::PlayerData player(Records());
        if (!codec.Read(LateSave(), player).ok) state.SkipWithError("the save did not read");
        benchmark::DoNotOptimize(player);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LateSave().size()));
}

void BM_SaveWriteRead(benchmark::State& state) {
    mg::SaveCodec codec;
    for (auto _ : state) {
        const std::string text = mg::SaveCodec::Write(LatePlayer());
        mg::PlayerData player(Records());
        if (!codec.Read(text, player).ok) state.SkipWithError("the save did not read");
        benchmark::DoNotOptimize(player);
    }
}

void BM_SimdjsonParseOnly(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(LateSave()).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LateSave().size()));
}

BENCHMARK(BM_SaveWrite);
BENCHMARK(BM_SaveRead);
BENCHMARK(BM_SaveWriteRead);
BENCHMARK(BM_SimdjsonParseOnly);

template <typename F>
double Seconds(F&& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }
double Median(std::vector<double>& times) {
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// Times writing, reading and the bare parse alternately, so that all three see the same
// machine load, and compares both their fastest rounds (the least disturbed) and medians.
void PrintRatio() {
    mg::SaveCodec codec;
    simdjson::dom::parser parser;
    std::vector<double> writes, reads, parses, sums;
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        writes.push_back(Seconds([&] { text = mg::SaveCodec::Write(LatePlayer()); }));
        std::optional<mg::PlayerData> player;  // dropped after the timing: freeing is not reading
        reads.push_back(Seconds([&] {
            player.emplace(Records());
            codec.Read(text, *player);
            benchmark::DoNotOptimize(*player);
        }));
        parses.push_back(Seconds([&] {
            simdjson::dom::element root;
            benchmark::DoNotOptimize(parser.parse(text).get(root));
        }));
        sums.push_back(writes.back() + reads.back());
    }
    std::printf("late-game save: %zu bytes\n", LateSave().size());
    std::printf("best:   write %.1f us, read %.1f us, simdjson parse %.1f us\n", Best(writes) * 1e6,
                Best(reads) * 1e6, Best(parses) * 1e6);
    std::printf("median: write %.1f us, read %.1f us, simdjson parse %.1f us\n", Median(writes) * 1e6,
                Median(reads) * 1e6, Median(parses) * 1e6);
    std::printf("ratio (write + read) / parse: %.2fx best, %.2fx median (target: within 4x)\n",
                Best(sums) / Best(parses), Median(sums) / Median(parses));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
