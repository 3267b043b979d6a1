// The mixer device on SDL's "disk" driver, which writes the real mix to a file: the music and
// effects the game bundles must come out as sound, and a machine without a sound font must
// play its MIDI music as silence and say so once.
#include "host/Log.h"
#include "host/audio/AudioClip.h"
#include "host/audio/MixerAudioDevice.h"
#include "host/audio/SoundFontFinder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

constexpr int kBytesPerSecond = 44100 * 2 * 2;  // the device's 16-bit stereo at 44.1 kHz

std::string ReadAsset(const std::string& address) {
    std::ifstream in(std::filesystem::path(MG_DEFAULT_ASSETS) / address, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

class MixerMixTest : public ::testing::Test {
protected:
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("mg_mix_" + std::to_string(::getpid()) + ".raw");
    std::string savedDriver;

    void SetUp() override {
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) savedDriver = d;
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        // A few milliseconds a buffer: faster than real time, without spinning.
        ::setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    void TearDown() override {
        if (savedDriver.empty()) ::unsetenv("SDL_AUDIODRIVER");
        else ::setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        ::unsetenv("SDL_DISKAUDIOFILE");
        ::unsetenv("SDL_DISKAUDIODELAY");
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    std::unique_ptr<MixerAudioDevice> Open(Log& log, std::filesystem::path soundFont) {
        std::string error;
        auto device = MixerAudioDevice::Open(&error, &log, std::move(soundFont));
        EXPECT_NE(device, nullptr) << error;
        if (device) {
            EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
        }
        return device;
    }
    size_t Written() const {
        std::error_code ec;
        auto size = std::filesystem::file_size(file, ec);
        return ec ? 0 : size_t(size);
    }
    // The loudness (RMS, of full scale) of `seconds` of mix written from byte `from` on.
    double Loudness(size_t from, double seconds) const {
        size_t to = from + size_t(seconds * kBytesPerSecond);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Written() < to && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(file, std::ios::binary);
        in.seekg(std::streamoff(from));
        std::string bytes(to - from, '\0');
        in.read(bytes.data(), std::streamsize(bytes.size()));
        bytes.resize(size_t(in.gcount()));
        EXPECT_GE(bytes.size(), (to - from) * 9 / 10) << "the disk driver wrote too little";
        double sum = 0.0;
        size_t count = bytes.size() / 2;
        for (size_t i = 0; i < count; ++i) {
            int16_t s = int16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
            sum += double(s) * s;
        }
        return count ? std::sqrt(sum / double(count)) / 32768.0 : 0.0;
    }
};

TEST_F(MixerMixTest, BundledMidiMusicSoundsWithTheInstalledSoundFont) {
    std::filesystem::path soundFont = SoundFontFinder::FindInstalled();
    ASSERT_FALSE(soundFont.empty()) << "no General MIDI sound font installed (Debian: timgm6mb-soundfont)";
    Log log;
    auto device = Open(log, soundFont);
    ASSERT_NE(device, nullptr);
    auto music = AudioClip::FromMidi("Bgm/bgm_main", ReadAsset("Audio/Bgm/bgm_main.mid"));
    ASSERT_NE(music, nullptr);
    EXPECT_LT(Loudness(Written(), 0.2), 1e-4) << "silence before anything plays";
    device->SetMusicVolume(1.0f);
    // Loading the sound font takes a while, in which the driver writes silence: the music is
    // heard from when the play returns.
    device->PlayMusic(music, true);
    EXPECT_TRUE(device->MusicPlaying());
    EXPECT_GT(Loudness(Written(), 2.0), 0.02);
    device->StopMusic();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(MixerMixTest, EffectsSound) {
    Log log;
    auto device = Open(log, {});
    ASSERT_NE(device, nullptr);
    auto win = AudioClip::FromWav("Effect/fight_win", ReadAsset("Audio/Effect/fight_win.wav"));
    ASSERT_NE(win, nullptr);
    size_t mark = Written();
    device->PlayEffect(win, 1.0f);
    EXPECT_GT(Loudness(mark, 1.0), 0.02);
}

TEST_F(MixerMixTest, WithoutASoundFontMidiMusicIsSilentAndSaidOnce) {
    Log log;
    auto device = Open(log, {});
    ASSERT_NE(device, nullptr);
    auto main = AudioClip::FromMidi("Bgm/bgm_main", ReadAsset("Audio/Bgm/bgm_main.mid"));
    auto battle = AudioClip::FromMidi("Bgm/bgm_battle", ReadAsset("Audio/Bgm/bgm_battle.mid"));
    ASSERT_TRUE(main && battle);
    device->PlayMusic(main, true);
    EXPECT_TRUE(device->MusicPlaying()) << "the music goes on, silently, so the fades work as usual";
    EXPECT_LT(Loudness(Written(), 0.5), 1e-4);
    device->PlayMusic(battle, true);
    EXPECT_EQ(log.Count("SoundFont"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    device->StopMusic();
    EXPECT_FALSE(device->MusicPlaying());

    // Effects still sound.
    auto hit = AudioClip::FromWav("Effect/fight_hit", ReadAsset("Audio/Effect/fight_hit.wav"));
    ASSERT_NE(hit, nullptr);
    size_t mark = Written();
    device->PlayEffect(hit, 1.0f);
    EXPECT_GT(Loudness(mark, 0.3), 0.01);
}

}  // namespace
}  // namespace host
