// The sounds the game ships: every effect the code and the templates name has a file, each
// effect file is what its recipe in tools/effects.json renders (so a re-tuned recipe that was
// not regenerated fails here), and the music loops are long MIDI files that end cleanly.
#include "TemplateWorld.h"
#include "framework/AddressManager.h"
#include "framework/AudioManager.h"
#include "host/audio/AudioClip.h"
#include "host/audio/EffectSynth.h"
#include "host/audio/MidiInfo.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/audio/WavWriter.h"
#include "host/ui/Scene.h"
#include "state/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace mg {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as it is on disk, which the MIDI data needs. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

// The shipped assets, read in place. Each member is built from those above it, so the order of
// declaration matters.
struct BundledAssets {
    host::Assets assets{MG_DEFAULT_ASSETS};
    host::ComponentRegistry registry;
    host::SpriteSheetLibrary sheets{assets};
    host::TemplateLibrary templates{assets, registry, sheets};
    AddressManager addresses{assets, templates, sheets};
};

// Every "Effect/..." string in the sources and the templates.
std::set<std::string> EffectNamesInUse() {
    const std::string quoteEffect = "\"Effect/";
    std::set<std::string> names;
    for (const char* folder : {"src", "assets/UI"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MG_SOURCE_DIR) / folder)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".json") continue;
            std::string text = ReadFile(entry.path());
            for (size_t at = text.find(quoteEffect); at != std::string::npos; at = text.find(quoteEffect, at + 1)) {
                // `at` is the opening quote and `end` runs to the first character that cannot be
                // in a name. The cast keeps isalnum defined for bytes above 127 where char is
                // signed.
                size_t end = at + quoteEffect.size();
                while (end < text.size() && (std::isalnum(uint8_t(text[end])) || text[end] == '_')) ++end;
                // Only a whole literal counts: "Effect/ui_click" has its quote at 0 and its end at
                // 16, so 15 characters are taken from 1. A bare "Effect/" that code joins to a
                // name is passed over.
                if (end < text.size() && text[end] == '"' && end > at + quoteEffect.size()) names.insert(text.substr(at + 1, end - at - 1));
            }
        }
    }
    return names;
}

TEST(BundledAudioTest, EveryEffectTheGameNamesHasAFile) {
    std::set<std::string> names = EffectNamesInUse();
    // The effects the screens are built to play, whether or not a screen plays them yet.
    for (const char* planned : {"Effect/ui_click", "Effect/ui_coinCost", "Effect/ui_getItem", "Effect/ui_levelUp",
                                "Effect/fight_win", "Effect/fight_defeat", "Effect/fight_hit", "Effect/draw_reveal",
                                "Effect/ui_claim"}) {
        names.insert(planned);
    }
    BundledAssets bundle;
    for (const std::string& effect : names) {
        // A missing file makes the load throw; catching it per name lets one run report every
        // missing effect. The format check also fails for an effect that has a MIDI file, as that
        // is taken before the wave.
        EXPECT_NO_THROW({
            auto clip = bundle.addresses.LoadAudioClipAsync(effect);
            EXPECT_EQ(clip->Format(), host::AudioFormat::Wave) << effect;
        }) << effect;
    }
}

TEST(BundledAudioTest, EffectFilesAreWhatTheirRecipesRender) {
    const fs::path recipesPath = fs::path(MG_SOURCE_DIR) / "tools/effects.json";
    int rate = 0;
    auto recipes = host::EffectSynth::ReadRecipes(ReadFile(recipesPath), "tools/effects.json", &rate);
    // With no recipes the loop below would check nothing and still pass.
    ASSERT_FALSE(recipes.empty());
    BundledAssets bundle;
    for (const host::EffectRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        auto clip = bundle.addresses.LoadAudioClipAsync(recipe.name);
        // The loop over the bytes relies on these: with 16 bits and one channel, every two bytes
        // are one sample.
        ASSERT_EQ(clip->BitsPerSample(), 16);
        ASSERT_EQ(clip->Channels(), 1);
        ASSERT_EQ(clip->SampleRate(), rate);
        const bool fightResult = recipe.name == "Effect/fight_win" || recipe.name == "Effect/fight_defeat";
        EXPECT_LE(clip->Length(), fightResult ? 3.0f : 1.5f) << "an effect stays short";

        std::vector<float> expected = host::EffectSynth::Render(recipe, rate);
        // Written by the same writer at the same rate, so file and fresh render can be compared
        // position by position.
        std::string fresh = host::WavWriter(rate, 16).Samples(expected).Bytes();
        const std::string& bytes = clip->Bytes();
        // Has to stop the test, because the loop reads `fresh` at positions bounded only by the
        // size of `bytes`.
        ASSERT_EQ(bytes.size(), fresh.size()) << "the file is not as long as its recipe says: run tools/gen_audio";
        EXPECT_NEAR(clip->Length(), recipe.seconds, 1.0f / float(rate));
        int loudest = 0, worstDifference = 0;
        // The samples start after the 44-byte header, low byte first: 0x34 0x12 is 0x1234 = 4660,
        // and 0xFF 0xFF becomes -1 through the cast to int16_t.
        for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
            int sample = int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
            int wanted = int16_t(uint8_t(fresh[at]) | uint8_t(fresh[at + 1]) << 8);
            loudest = std::max(loudest, std::abs(sample));
            worstDifference = std::max(worstDifference, std::abs(sample - wanted));
        }
        EXPECT_LE(worstDifference, 2) << "the file differs from its recipe: run tools/gen_audio";
        EXPECT_LT(loudest, 32767) << "clipped";
        // The peak is a share of full scale: a recipe with 0.5 wants a loudest sample near 16384,
        // give or take about 33 steps.
        EXPECT_NEAR(loudest / 32767.0, recipe.peak, 1e-3);
    }
}

TEST(BundledAudioTest, MusicLoopsAreLongMidiFilesThatEndOnABarWithEveryNoteEnded) {
    BundledAssets bundle;
    for (const char* track : {"Bgm/bgm_login", "Bgm/bgm_main", "Bgm/bgm_battle"}) {
        SCOPED_TRACE(track);
        auto clip = bundle.addresses.LoadAudioClipAsync(track);
        ASSERT_EQ(clip->Format(), host::AudioFormat::Midi);
        std::optional<host::MidiInfo> info = host::MidiInfo::Read(clip->Bytes());
        // Nothing below can be read from an empty result, so a file that does not parse ends the
        // test here.
        ASSERT_TRUE(info);
        EXPECT_GE(info->seconds, 60.0);
        EXPECT_GT(info->notes, 300);
        EXPECT_EQ(info->hangingNotes, 0);
        EXPECT_LE(info->lastNoteOffTick, info->endTick);
        // A bar is taken as four quarters: at 480 ticks a quarter it has 1920 ticks, so an end at
        // 61440 is 32 whole bars and passes.
        EXPECT_EQ(info->endTick % (4 * info->ticksPerQuarter), 0) << "the loop restarts on a bar line";
    }
}

TEST(BundledAudioTest, HeadlessTheSilentDeviceTakesTheMidiMusic) {
    BundledAssets bundle;
    host::Log log;
    // The preferences get a temporary folder of their own, so the test writes nothing into the
    // shipped assets.
    testing_assets::TempAssets prefsFolder;
    PlayerPrefsManager prefs(prefsFolder.Root() / "prefs.json", log);
    host::SilentAudioDevice device;
    host::Scene scene;
    auto& audio = scene.Root().AddChild(std::make_unique<host::Node>("Audio")).AddComponent<AudioManager>(bundle.addresses, prefs, device);
    audio.PlayBgm(BgmType::Main);
    ASSERT_NE(device.Music(), nullptr);
    EXPECT_EQ(device.Music()->Format(), host::AudioFormat::Midi);
    EXPECT_GE(device.Music()->Length(), 60.0f);
    // Asked for while the main music is still fading in, so that music first fades out for a
    // second. Ten frames of 0.125 s make 1.25 s, enough to be past the swap.
    audio.PlayBattleBgm();
    for (int i = 0; i < 10; ++i) scene.Update(0.125f);
    EXPECT_EQ(device.Music()->Name(), "Bgm/bgm_battle");
}

TEST(AddressManagerAudioTest, AMidiFileOfTheNameIsTakenBeforeTheWave) {
    test::TemplateWorld world;
    const std::string midi = ReadFile(fs::path(MG_DEFAULT_ASSETS) / "Audio/Bgm/bgm_login.mid");
    const std::string wave = host::WavWriter(8000).Notes({{440.0f, 0.1f, 0.5f}}).Bytes();
    world.files.Write("Audio/Bgm/both.mid", midi);
    world.files.Write("Audio/Bgm/both.wav", wave);
    world.files.Write("Audio/Bgm/waveOnly.wav", wave);
    // Only the tag that opens a MIDI header, with nothing after it. The valid wave of the same
    // name would load, so a fall back to it could not go unnoticed.
    world.files.Write("Audio/Bgm/broken.mid", "MThd");
    world.files.Write("Audio/Bgm/broken.wav", wave);

    auto both = world.addresses.LoadAudioClipAsync("Bgm/both");
    EXPECT_EQ(both->Format(), host::AudioFormat::Midi);
    EXPECT_EQ(both->Name(), "Bgm/both");
    EXPECT_EQ(world.addresses.LoadAudioClipAsync("Bgm/both"), both) << "kept after the first load";
    EXPECT_EQ(world.addresses.LoadAudioClipAsync("Bgm/waveOnly")->Format(), host::AudioFormat::Wave);
    // A broken MIDI file is an error naming it, not a quiet fall back to the wave.
    try {
        world.addresses.LoadAudioClipAsync("Bgm/broken");
        // Reached only when the load did not throw; without it the test would pass in silence.
        ADD_FAILURE() << "a broken MIDI file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Audio/Bgm/broken.mid"), std::string::npos) << e.what();
    }
    // Released by either address, it loads afresh.
    world.addresses.ReleaseAsset("Audio/Bgm/both.mid");
    // The clip was asked for as "Bgm/both" but released by its file's full path, and that too has
    // to drop the kept one.
    EXPECT_NE(world.addresses.LoadAudioClipAsync("Bgm/both"), both);
}

}  // namespace
}  // namespace mg
