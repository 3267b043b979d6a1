// Writes the game's small synthesized sound clips into assets/Audio (8-bit mono, 8 kHz, a few
// kilobytes each): two music loops and the interface effects the screens name.
//   g++ -std=c++20 -I src tools/gen_audio.cpp src/host/audio/WavWriter.cpp -o /tmp/gen_audio
//   /tmp/gen_audio assets
#include "host/audio/WavWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using host::ToneNote;

// Note frequencies of the scale the clips use.
constexpr float C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, G4 = 392.00f, A4 = 440.00f, C5 = 523.25f, D5 = 587.33f,
                E5 = 659.25f, G5 = 783.99f, A3 = 220.00f, F4 = 349.23f;

struct Clip {
    const char* address;
    std::vector<ToneNote> notes;
};

bool Write(const std::filesystem::path& root, const Clip& clip) {
    std::filesystem::path path = root / clip.address;
    std::filesystem::create_directories(path.parent_path());
    std::string bytes = host::WavWriter(8000).Notes(clip.notes).Bytes();
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    std::printf("%s: %zu bytes\n", path.string().c_str(), bytes.size());
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_audio ASSETS_DIR\n");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "Audio";
    const float q = 0.2f;  // one step of the music loops
    const std::vector<Clip> clips = {
        {"Bgm/bgm_main.wav", {{C4, q, 0.35f}, {E4, q, 0.3f}, {G4, q, 0.3f}, {E4, q, 0.3f},
                              {A4, q, 0.35f}, {G4, q, 0.3f}, {E4, q, 0.3f}, {D4, q, 0.3f}}},
        {"Bgm/bgm_login.wav", {{A3, q, 0.3f}, {C4, q, 0.3f}, {E4, q, 0.3f}, {C4, q, 0.3f},
                               {F4, q, 0.3f}, {E4, q, 0.3f}, {C4, q, 0.3f}, {0.0f, q, 0.0f}}},
        {"Effect/ui_click.wav", {{E5, 0.05f, 0.5f}}},
        {"Effect/ui_coinCost.wav", {{E5, 0.06f, 0.5f}, {A4, 0.12f, 0.45f}}},
        {"Effect/ui_levelUp.wav", {{C5, 0.08f, 0.5f}, {E5, 0.08f, 0.5f}, {G5, 0.16f, 0.5f}}},
        {"Effect/ui_getItem.wav", {{G4, 0.07f, 0.5f}, {C5, 0.07f, 0.5f}, {E5, 0.14f, 0.5f}}},
        {"Effect/fight_win.wav", {{C5, 0.1f, 0.5f}, {E5, 0.1f, 0.5f}, {G5, 0.1f, 0.5f}, {C5, 0.25f, 0.5f}}},
        {"Effect/fight_defeat.wav", {{E4, 0.15f, 0.5f}, {D4, 0.15f, 0.5f}, {C4, 0.3f, 0.45f}}},
    };
    bool ok = true;
    for (const Clip& clip : clips) ok = Write(root, clip) && ok;
    return ok ? 0 : 1;
}
