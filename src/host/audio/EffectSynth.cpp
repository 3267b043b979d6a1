/*
 * Turns a JSON document into recipes, and a recipe into samples. ReadRecipes checks each effect
 * and lets ReadLayer expand note lists into separate layers, so Render meets only plain ones.
 * Render adds the layers into one buffer, then applies the echo, the end fade and the scaling;
 * scaling comes last because it has to measure the finished mix. No state is kept between calls
 * and noise starts from the layer's seed, so a recipe renders the same way each time.
 */
#include "host/audio/EffectSynth.h"

#include "host/ui/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Band-limited waves by their harmonics, so bright tones do not alias at 22 kHz.
float Oscillator(Wave wave, float phase, float freq, int sampleRate) {
    if (wave == Wave::Sine) return std::sin(phase);
    // Harmonics stop a little below half the sample rate, above which they would fold back as
    // false tones. At 22050 Hz the limit is 9922.5 Hz, so a 2000 Hz saw gets four harmonics.
    const float nyquist = 0.45f * float(sampleRate);
    float sum = 0.0f;
    for (int k = 1; k <= 24 && float(k) * freq < nyquist; ++k) {
        float h = std::sin(float(k) * phase);
        if (wave == Wave::Saw) {
            sum += (k % 2 ? 1.0f : -1.0f) * h / float(k) * (2.0f / std::numbers::pi_v<float>);
        } else if (k % 2 == 1) {
            // Square and triangle use odd harmonics only. The triangle's alternate in sign (+, -,
            // + for k = 1, 3, 5) and shrink with k squared.
            if (wave == Wave::Square) sum += h / float(k) * (4.0f / std::numbers::pi_v<float>);
            else sum += ((k / 2) % 2 ? -1.0f : 1.0f) * h / float(k * k) * (8.0f / (std::numbers::pi_v<float> * std::numbers::pi_v<float>));
        }
    }
    return sum;
}

// The attack, decay and release factors are multiplied together, so a release starts from whatever
// level the decay has reached. With sustain 0.5 and decay 0.1, the level 0.1 s after the attack is
// 0.5 + 0.5 / e, about 0.68.
float Envelope(const EffectLayer& layer, float t) {
    float level = layer.attack > 0.0f ? std::min(1.0f, t / layer.attack) : 1.0f;
    if (layer.decay > 0.0f && t > layer.attack) {
        level *= layer.sustain + (1.0f - layer.sustain) * std::exp(-(t - layer.attack) / layer.decay);
    }
    if (t > layer.length) level *= layer.release > 0.0f ? std::max(0.0f, 1.0f - (t - layer.length) / layer.release) : 0.0f;
    return level;
}

// Adds one layer onto what is already in the mix. Samples that would fall past the end of the
// buffer are dropped, so a layer never lengthens the effect.
void RenderLayer(const EffectLayer& layer, int sampleRate, std::vector<float>& mix) {
    const size_t first = size_t(std::lround(layer.at * float(sampleRate)));
    const size_t count = size_t(std::lround((layer.length + layer.release) * float(sampleRate)));
    const float glide = layer.glide > 0.0f ? layer.glide : layer.length;
    // A coefficient of 1 makes the low-pass follow its input exactly, which is how "off" works
    // without a branch in the loop.
    const float lowA = layer.lowpass > 0.0f ? 1.0f - std::exp(-kTwoPi * layer.lowpass / float(sampleRate)) : 1.0f;
    const float highA = layer.highpass > 0.0f ? 1.0f - std::exp(-kTwoPi * layer.highpass / float(sampleRate)) : 0.0f;
    // The shift-and-xor generator below would stay at zero forever if it started there.
    uint32_t noise = layer.seed ? layer.seed : 1;
    float phase = 0.0f, low = 0.0f, high = 0.0f;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        float t = float(i) / float(sampleRate);
        float freq = layer.freq;
        // The glide is exponential, so equal times cover equal musical intervals: from 440 to 880
        // Hz it passes 622 Hz halfway. After the glide time the end pitch holds.
        if (layer.to > 0.0f && layer.freq > 0.0f) freq *= std::pow(layer.to / layer.freq, std::min(t, glide) / glide);
        // The depth is in semitones, so 12 would swing the pitch a full octave up and down.
        if (layer.vibratoDepth != 0.0f) freq *= std::exp2(layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t) / 12.0f);
        float v = 0.0f;
        if (layer.wave == Wave::Noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the 32-bit state onto -1 to 1.
            v = float(noise) / 2147483648.0f - 1.0f;
        } else {
            float modulated = phase;
            if (layer.fmRatio > 0.0f) {
                float index = layer.fmDecay > 0.0f ? layer.fmIndex * std::exp(-t / layer.fmDecay) : layer.fmIndex;
                modulated += index * std::sin(layer.fmRatio * phase);
            }
            v = Oscillator(layer.wave, modulated, freq, sampleRate);
            // The phase is accumulated rather than computed from t, so a changing pitch makes no
            // jumps. Wrapping after 64 whole turns keeps the float precise, and also keeps the
            // modulator continuous for a ratio such as 1.5, which has then made 96 whole turns.
            phase = std::fmod(phase + kTwoPi * freq / float(sampleRate), kTwoPi * 64.0f);
        }
        low += lowA * (v - low);
        v = low;
        // Tracks the slow part of the signal; subtracting it below leaves the high part.
        high += highA * (v - high);
        v -= layer.highpass > 0.0f ? high : 0.0f;
        mix[first + i] += v * layer.gain * Envelope(layer, t);
    }
}

Wave WaveNamed(JsonFields& f) {
    std::string name = f.String("wave", "sine");
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    // Nothing is returned after this, so the function relies on Fail not coming back.
    f.Fail("wave", "must be sine, triangle, square, saw or noise, not \"" + name + "\"");
}

// A pitch as Hz or as a note name ("E6").
float Pitch(JsonFields& f, std::string_view key, float fallback) {
    auto e = f.Element(key);
    if (!e) return fallback;
    std::string_view note;
    if (e->get(note) == simdjson::SUCCESS) {
        float hz = EffectSynth::NoteFrequency(note);
        if (hz <= 0.0f) f.Fail(key, "is no note name: \"" + std::string(note) + "\"");
        return hz;
    }
    bool ok = false;
    float hz = JsonFields::ToFloat(*e, &ok);
    if (!ok || hz < 0.0f) f.Fail(key, "must be a frequency in Hz or a note name");
    return hz;
}

float NonNegative(JsonFields& f, std::string_view key, float fallback) {
    float v = f.Float(key, fallback);
    // Written as a negated comparison so that NaN is refused too.
    if (!(v >= 0.0f)) f.Fail(key, "must not be negative");
    return v;
}

// One layer, or one per note of "notes" (each `step` seconds after the last).
void ReadLayer(simdjson::dom::element e, const std::string& where, std::vector<EffectLayer>& out) {
    JsonFields f(e, where);
    EffectLayer layer;
    layer.wave = WaveNamed(f);
    layer.at = NonNegative(f, "at", 0.0f);
    layer.length = NonNegative(f, "length", layer.length);
    layer.freq = Pitch(f, "freq", layer.freq);
    layer.to = Pitch(f, "to", 0.0f);
    layer.glide = NonNegative(f, "glide", 0.0f);
    layer.attack = NonNegative(f, "attack", layer.attack);
    layer.decay = NonNegative(f, "decay", 0.0f);
    layer.sustain = NonNegative(f, "sustain", 0.0f);
    layer.release = NonNegative(f, "release", layer.release);
    layer.gain = NonNegative(f, "gain", 1.0f);
    layer.vibratoRate = NonNegative(f, "vibratoRate", 0.0f);
    layer.vibratoDepth = NonNegative(f, "vibratoDepth", 0.0f);
    layer.fmRatio = NonNegative(f, "fmRatio", 0.0f);
    layer.fmIndex = NonNegative(f, "fmIndex", 0.0f);
    layer.fmDecay = NonNegative(f, "fmDecay", 0.0f);
    layer.lowpass = NonNegative(f, "lowpass", 0.0f);
    layer.highpass = NonNegative(f, "highpass", 0.0f);
    layer.seed = uint32_t(f.Int("seed", 1));
    const float step = NonNegative(f, "step", 0.0f);
    const float fall = f.Float("stepGain", 1.0f);
    std::optional<simdjson::dom::array> notes = f.Array("notes");
    f.Finish();
    // Without a note list the layer stands as read, and "step" and "stepGain" have no effect.
    if (!notes) {
        out.push_back(layer);
        return;
    }
    int index = 0;
    for (simdjson::dom::element n : *notes) {
        std::string_view name;
        float hz = n.get(name) == simdjson::SUCCESS ? EffectSynth::NoteFrequency(name) : 0.0f;
        if (hz <= 0.0f) f.Fail("notes", "must list note names such as \"E6\"");
        EffectLayer note = layer;
        // This must run before freq is overwritten. A layer from 440 to 880 Hz played on a 660 Hz
        // note ends at 880 * 660 / 440 = 1320 Hz.
        if (note.to > 0.0f) note.to *= hz / note.freq;  // a glide keeps its interval on every note
        note.freq = hz;
        note.at = layer.at + step * float(index);
        // A stepGain of 0.5 gives the notes 1, 0.5 and 0.25 of the layer's gain.
        note.gain = layer.gain * std::pow(fall, float(index));
        note.seed = layer.seed + uint32_t(index);
        out.push_back(note);
        ++index;
    }
}

}  // namespace

float EffectSynth::NoteFrequency(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0f;
    int semitone = kSemitone[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b') --semitone, ++at;
    // Exactly one digit must remain, so octaves run from 0 to 9. For a bare "C#" the length test
    // fails first and nothing is read past the end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return 0.0f;
    // Octaves start at C, and A4 becomes 12 * (4 + 1) + 9 = 69, the number tuned to 440 Hz below.
    // A flat on C gives -1 and so lands on the B of the octave below.
    int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0f * std::exp2(float(midi - 69) / 12.0f);
}

std::vector<EffectRecipe> EffectSynth::ReadRecipes(std::string_view json, const std::string& where, int* sampleRate) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(json.data(), json.size()).get(root) != simdjson::SUCCESS) throw TemplateError(where + ": not valid JSON");
    JsonFields doc(root, where);
    int rate = doc.Int("sampleRate", 22050);
    if (rate != 22050 && rate != 44100) doc.Fail("sampleRate", "must be 22050 or 44100");
    if (sampleRate) *sampleRate = rate;
    std::optional<simdjson::dom::array> effects = doc.Array("effects");
    doc.Finish();
    if (!effects) throw TemplateError(where + ": \"effects\" is missing");
    std::vector<EffectRecipe> recipes;
    size_t index = 0;
    for (simdjson::dom::element e : *effects) {
        JsonFields f(e, where + ": effects[" + std::to_string(index++) + "]");
        EffectRecipe recipe;
        recipe.name = f.RequiredString("name");
        // A second reader over the same element, so that later messages carry the effect's name
        // instead of its index.
        JsonFields named(e, where + ": " + recipe.name);
        named.String("name");
        recipe.seconds = named.Float("seconds", 0.0f);
        if (!(recipe.seconds > 0.0f && recipe.seconds <= 5.0f)) named.Fail("seconds", "must be above 0 and at most 5");
        recipe.peak = named.Float("peak", recipe.peak);
        if (!(recipe.peak > 0.0f && recipe.peak <= kMaxPeak)) named.Fail("peak", "must be above 0 and at most 0.9, so the effect never clips");
        recipe.echoDelay = NonNegative(named, "echoDelay", 0.0f);
        recipe.echoFeedback = NonNegative(named, "echoFeedback", 0.0f);
        if (recipe.echoFeedback > 0.9f) named.Fail("echoFeedback", "must be at most 0.9");
        std::optional<simdjson::dom::array> layers = named.Array("layers");
        named.Finish();
        if (!layers || layers->size() == 0) named.Fail("layers", "must list at least one layer");
        size_t layerIndex = 0;
        for (simdjson::dom::element l : *layers) {
            ReadLayer(l, where + ": " + recipe.name + " layers[" + std::to_string(layerIndex++) + "]", recipe.layers);
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

std::vector<float> EffectSynth::Render(const EffectRecipe& recipe, int sampleRate) {
    std::vector<float> mix(size_t(std::lround(recipe.seconds * float(sampleRate))), 0.0f);
    for (const EffectLayer& layer : recipe.layers) RenderLayer(layer, sampleRate, mix);
    if (recipe.echoDelay > 0.0f && recipe.echoFeedback > 0.0f) {
        // At least one sample, since a delay of zero would make each sample add to itself.
        const size_t delay = std::max<size_t>(1, size_t(std::lround(recipe.echoDelay * float(sampleRate))));
        // Runs forwards over samples that already hold their echo, so each repeat feeds the next:
        // feedback 0.5 gives 0.5, then 0.25. Repeats past the end of the buffer are lost.
        for (size_t i = delay; i < mix.size(); ++i) mix[i] += recipe.echoFeedback * mix[i - delay];
    }
    // The last few milliseconds fade out, so a cut tail does not click.
    const size_t fade = std::min(mix.size(), size_t(sampleRate / 200));
    // Counts back from the end, so the very last sample becomes exactly zero. At 22050 Hz the fade
    // covers 110 samples.
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= float(i) / float(fade);
    float loudest = 0.0f;
    for (float v : mix) loudest = std::max(loudest, std::abs(v));
    // A silent mix stays silent instead of dividing by zero.
    if (loudest > 0.0f) {
        for (float& v : mix) v *= recipe.peak / loudest;
    }
    return mix;
}

}  // namespace host
