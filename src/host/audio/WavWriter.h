// Writes synthesized sounds as mono WAVE files of 8 or 16 bits: the game's effects are made
// this way (tools/gen_audio.cpp, from EffectSynth), and tests make their own clips.
#pragma once

#include <string>
#include <vector>

namespace host {

struct ToneNote {
    float frequency = 440.0f;  // 0 for a rest
    float seconds = 0.1f;
    float volume = 0.5f;  // 0-1
};

class WavWriter {
public:
    // `bits` is 8 or 16.
    explicit WavWriter(int sampleRate = 8000, int bits = 8) : sampleRate_(sampleRate), bits_(bits == 16 ? 16 : 8) {}

    // Appends notes one after another; each fades in and out briefly so it does not click.
    WavWriter& Notes(const std::vector<ToneNote>& notes);
    // Appends samples in -1..1 (beyond that they are clamped).
    WavWriter& Samples(const std::vector<float>& samples);
    size_t SampleCount() const { return samples_.size(); }
    // The complete file.
    std::string Bytes() const;

private:
    int sampleRate_;
    int bits_;
    std::vector<float> samples_;
};

}  // namespace host
