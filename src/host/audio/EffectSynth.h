// A small synthesizer for the interface and battle effects: each effect is a recipe of layers
// (a tone or noise with a pitch glide, an amplitude envelope, vibrato, bell-like FM and simple
// filters), mixed, given an optional echo and scaled to a set peak, so it never clips. The
// recipes live in a JSON file a designer re-tunes (tools/effects.json); the same code renders
// them for the generator and for the tests that check the bundled files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct EffectLayer {
    Wave wave = Wave::Sine;
    float at = 0.0f;        // start, seconds into the effect
    float length = 0.1f;    // how long it is held before its release
    float freq = 440.0f;    // start pitch, Hz
    float to = 0.0f;        // end pitch of the glide (0: no glide)
    float glide = 0.0f;     // seconds the glide takes (0: the whole length)
    float attack = 0.004f;  // seconds to full level
    float decay = 0.0f;     // time constant of the fall towards `sustain` (0: no fall)
    float sustain = 0.0f;   // level the decay falls towards
    float release = 0.02f;  // seconds to silence after `length`
    float gain = 1.0f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float fmRatio = 0.0f;       // modulator pitch over the tone's (0: no FM)
    float fmIndex = 0.0f;       // modulation depth at the start
    float fmDecay = 0.0f;       // time constant of the depth (0: constant)
    float lowpass = 0.0f;       // Hz, one pole (0: off)
    float highpass = 0.0f;      // Hz, one pole (0: off)
    uint32_t seed = 1;          // the noise's own sequence, so a render is repeatable
};

struct EffectRecipe {
    std::string name;           // the address the game plays it by, "Effect/ui_click"
    float seconds = 0.5f;       // the length of the file
    float peak = 0.7f;          // the loudest sample, of full scale
    float echoDelay = 0.0f;     // seconds (0: no echo)
    float echoFeedback = 0.0f;  // 0-0.9
    std::vector<EffectLayer> layers;
};

class EffectSynth {
public:
    static constexpr float kMaxPeak = 0.9f;

    // The recipes of a document {"sampleRate": N, "effects": [...]}; broken data throws with
    // the document, the effect and the key (`where` names the document).
    static std::vector<EffectRecipe> ReadRecipes(std::string_view json, const std::string& where, int* sampleRate);
    // round(seconds × rate) samples in -peak..peak.
    static std::vector<float> Render(const EffectRecipe& recipe, int sampleRate);
    // "A4" = 440 Hz, "C#5", "Eb3"; 0 when `name` is no note.
    static float NoteFrequency(std::string_view name);
};

}  // namespace host
