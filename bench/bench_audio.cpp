// What sound costs the frame that asks for it: starting a MIDI track for the first time (the
// synthesizer loads the sound font, on the main thread), reading a MIDI file's facts, and
// rendering every effect recipe (what tools/gen_audio does). Runs on
// SDL's dummy audio driver, so no sound card is needed.
#include "host/audio/AudioClip.h"
#include "host/audio/EffectSynth.h"
#include "host/audio/MidiInfo.h"
#include "host/audio/MixerAudioDevice.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string MainTrack() {
    return Read(std::filesystem::path(MG_DEFAULT_ASSETS) / "Audio/Bgm/bgm_main.mid");
}

std::unique_ptr<host::MixerAudioDevice> DummyDevice(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto device = host::MixerAudioDevice::Open(&error);
    if (!device) state.SkipWithError(error.c_str());
    else if (device->SoundFont().empty()) state.SkipWithError("no sound font installed");
    return device;
}

void BM_FirstStartOfAMidiTrack(benchmark::State& state) {
    auto device = DummyDevice(state);
    if (!device) return;
    const std::string bytes = MainTrack();
    for (auto _ : state) {
        // A fresh clip each time, so the mixer loads it and its synthesizer anew.
        auto clip = host::AudioClip::FromMidi("Bgm/bgm_main", bytes);
        device->PlayMusic(clip, true);
        device->StopMusic();
    }
}
BENCHMARK(BM_FirstStartOfAMidiTrack)->Unit(benchmark::kMillisecond);

void BM_ReadMidiFacts(benchmark::State& state) {
    const std::string bytes = MainTrack();
    for (auto _ : state) benchmark::DoNotOptimize(host::MidiInfo::Read(bytes));
}
BENCHMARK(BM_ReadMidiFacts)->Unit(benchmark::kMicrosecond);

void BM_RenderEveryEffect(benchmark::State& state) {
    const std::string json = Read(std::filesystem::path(MG_DEFAULT_ASSETS) / "../tools/effects.json");
    int rate = 0;
    const auto recipes = host::EffectSynth::ReadRecipes(json, "tools/effects.json", &rate);
    for (auto _ : state) {
        for (const auto& recipe : recipes) benchmark::DoNotOptimize(host::EffectSynth::Render(recipe, rate));
    }
}
BENCHMARK(BM_RenderEveryEffect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
