/*
 * Follows effect recipes from JSON text to samples: note names become frequencies, a recipe's
 * notes unfold into layers, and rendering mixes the layers into one buffer scaled to the recipe's
 * peak. The tests judge the result by length, loudness in chosen windows and exact repetition, not
 * by comparing it with stored audio. Faulty recipes must fail while being read, with an error that
 * leads to the file, the effect and the key.
 */
#include "host/audio/AudioClip.h"
#include "host/audio/EffectSynth.h"
#include "host/audio/WavWriter.h"
#include "host/ui/JsonFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Takes absolute values, so a deep negative swing counts as much as a positive one. An empty
// buffer gives 0.
float Peak(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float v : samples) loudest = std::max(loudest, std::abs(v));
    return loudest;
}

// Puts one or more comma-separated effect objects into a valid document at 22050 samples a second,
// so a case can only fail through the effect it passes in.
std::string Doc(const std::string& effects) {
    return R"({"sampleRate": 22050, "effects": [)" + effects + "]}";
}

TEST(EffectSynthTest, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float hz;
    };
    // A4 is the 440 Hz reference, each octave doubles, and each semitone multiplies by 2^(1/12).
    // C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.626.
    for (Case c : {Case{"A4", 440.0f}, Case{"A5", 880.0f}, Case{"C4", 261.626f}, Case{"C#5", 554.365f},
                   Case{"Eb3", 155.563f}, Case{"B0", 30.868f}}) {
        EXPECT_NEAR(EffectSynth::NoteFrequency(c.name), c.hz, 0.01f) << c.name;
    }
    // Frequency 0 is the answer for a malformed name: a letter beyond G, a missing octave, two
    // octave digits, a lower-case letter or a stray character.
    for (const char* bad : {"", "H4", "A", "A#", "C10", "c4", "Ax4"}) EXPECT_EQ(EffectSynth::NoteFrequency(bad), 0.0f) << bad;
}

TEST(EffectSynthTest, ARenderHasTheRecipesLengthAndPeakWhateverTheLayersAddUpTo) {
    int rate = 0;
    // Loud overlapping layers and a strong echo would clip without the final scaling; the
    // second layer runs past the end and is cut.
    auto recipes = EffectSynth::ReadRecipes(Doc(R"(
        {"name": "Effect/loud", "seconds": 0.3, "peak": 0.6, "echoDelay": 0.05, "echoFeedback": 0.8,
         "layers": [{"wave": "square", "freq": "A4", "length": 0.2, "gain": 3},
                    {"wave": "noise", "at": 0.25, "length": 1.0, "gain": 2, "lowpass": 2000}]})"), "effects.json", &rate);
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(rate, 22050);
    // 0.3 s at 22050 gives 6615 samples. The noise layer would last until 0.25 + 1.0 = 1.25 s, but
    // must not lengthen the buffer.
    std::vector<float> samples = EffectSynth::Render(recipes[0], rate);
    EXPECT_EQ(samples.size(), size_t(std::lround(0.3 * 22050)));
    // The gains of 3 and 2 set only the balance between the layers; the finished mix is scaled so
    // that its loudest sample is 0.6.
    EXPECT_NEAR(Peak(samples), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(samples.back(), 0.0f) << "the end fades out instead of being cut";
    EXPECT_EQ(samples, EffectSynth::Render(recipes[0], rate)) << "noise is seeded, so renders repeat";

    // Written as 16-bit, the file reads back with the same length.
    auto clip = AudioClip::FromWav("Effect/loud", WavWriter(rate, 16).Samples(samples).Bytes());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->BitsPerSample(), 16);
    EXPECT_NEAR(clip->Length(), 0.3f, 1.0f / 22050);
}

TEST(EffectSynthTest, LayersStartAtTheirTimeAndNotesFollowOneAnother) {
    int rate = 0;
    auto recipes = EffectSynth::ReadRecipes(Doc(R"(
        {"name": "Effect/arp", "seconds": 0.5, "layers": [
          {"wave": "triangle", "notes": ["C5", "E5", "G5"], "at": 0.1, "step": 0.1, "length": 0.05,
           "release": 0.01, "stepGain": 0.5}]})"), "effects.json", &rate);
    // One JSON layer with three notes becomes three layers. Note i starts at 0.1 + i * 0.1 s with
    // gain 0.5^i, so the third starts at 0.3 s with gain 0.25.
    ASSERT_EQ(recipes[0].layers.size(), 3u);
    EXPECT_FLOAT_EQ(recipes[0].layers[2].at, 0.3f);
    EXPECT_NEAR(recipes[0].layers[1].freq, 659.26f, 0.01f);
    EXPECT_FLOAT_EQ(recipes[0].layers[2].gain, 0.25f);
    std::vector<float> samples = EffectSynth::Render(recipes[0], rate);
    // Peak of the samples between two times in seconds. Both must lie within the 0.5 s render, as
    // the iterators are not checked.
    auto loudestIn = [&](float from, float to) {
        return Peak(std::vector<float>(samples.begin() + long(from * rate), samples.begin() + long(to * rate)));
    };
    EXPECT_EQ(loudestIn(0.0f, 0.099f), 0.0f) << "nothing before the first note";
    EXPECT_GT(loudestIn(0.1f, 0.15f), 0.5f);
    // The first note is over by 0.1 + 0.05 + 0.01 = 0.16 s at the latest, and the second starts at
    // 0.2 s. The window stays inside that gap, so exact zero can be demanded.
    EXPECT_EQ(loudestIn(0.165f, 0.199f), 0.0f) << "silence between the notes once each is released";
    EXPECT_GT(loudestIn(0.3f, 0.35f), 0.1f);
    EXPECT_LT(loudestIn(0.3f, 0.35f), loudestIn(0.1f, 0.15f));
}

TEST(EffectSynthTest, BrokenRecipesNameTheEffectAndTheKey) {
    struct Case {
        const char* what;
        std::string json;
        const char* message;
    };
    // The expected text names the effect, and for most layer faults also the layer's index. Where
    // the name itself is missing, the effect's index in the list stands in for it.
    const std::vector<Case> cases = {
        {"a peak that would clip", Doc(R"({"name": "Effect/a", "seconds": 0.2, "peak": 1.0, "layers": [{}]})"),
         "Effect/a: \"peak\""},
        {"an unknown wave", Doc(R"({"name": "Effect/b", "seconds": 0.2, "layers": [{"wave": "organ"}]})"),
         "Effect/b layers[0]: \"wave\""},
        {"a misspelt key", Doc(R"({"name": "Effect/c", "seconds": 0.2, "layers": [{"atack": 0.1}]})"),
         "Effect/c layers[0]: unknown key \"atack\""},
        {"a bad note", Doc(R"({"name": "Effect/d", "seconds": 0.2, "layers": [{"freq": "H9"}]})"), "\"freq\" is no note name"},
        {"no length", Doc(R"({"name": "Effect/e", "layers": [{}]})"), "Effect/e: \"seconds\""},
        {"no layers", Doc(R"({"name": "Effect/f", "seconds": 0.2, "layers": []})"), "Effect/f: \"layers\""},
        {"a negative time", Doc(R"({"name": "Effect/g", "seconds": 0.2, "layers": [{"at": -1}]})"), "\"at\" must not be negative"},
        {"an odd rate", R"({"sampleRate": 8000, "effects": []})", "\"sampleRate\""},
        {"no name", Doc(R"({"seconds": 0.2, "layers": [{}]})"), "effects[0]: \"name\" is missing"},
    };
    for (const Case& c : cases) {
        try {
            EffectSynth::ReadRecipes(c.json, "tools/effects.json", nullptr);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TemplateError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
            // rfind with position 0 can match only at the start, so this demands that the message
            // begins with the file's path.
            EXPECT_EQ(message.rfind("tools/effects.json", 0), 0u) << c.what << ": " << message;
        }
    }
}

}  // namespace
}  // namespace host
