// Renders the game's sound effects from their recipes in tools/effects.json into
// assets/Audio/<name>.wav (16-bit mono). Re-tune an effect by editing its recipe and running:
//   g++ -std=c++20 -O2 -I src -o /tmp/gen_audio tools/gen_audio.cpp src/host/audio/EffectSynth.cpp
//       src/host/audio/WavWriter.cpp src/host/ui/JsonFields.cpp src/host/ui/Geometry.cpp -lsimdjson
//   /tmp/gen_audio tools/effects.json assets
// The music is MIDI, written by tools/gen_music.py.
#include "host/audio/EffectSynth.h"
#include "host/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_audio RECIPES.json ASSETS_DIR\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        int rate = 0;
        const auto recipes = host::EffectSynth::ReadRecipes(text.str(), argv[1], &rate);
        const std::filesystem::path root = std::filesystem::path(argv[2]) / "Audio";
        for (const host::EffectRecipe& recipe : recipes) {
            std::vector<float> samples = host::EffectSynth::Render(recipe, rate);
            std::filesystem::path path = root / (recipe.name + ".wav");
            std::filesystem::create_directories(path.parent_path());
            std::string bytes = host::WavWriter(rate, 16).Samples(samples).Bytes();
            std::ofstream out(path, std::ios::binary);
            out << bytes;
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
                return 1;
            }
            float loudest = 0.0f;
            for (float v : samples) loudest = std::max(loudest, std::abs(v));
            std::printf("%-24s %.2f s  peak %.2f  %zu bytes\n", recipe.name.c_str(), double(samples.size()) / rate,
                        double(loudest), bytes.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
