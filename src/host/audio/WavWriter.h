// Writes small synthesized sounds as 8-bit mono WAVE files: the game's few music loops and
// interface effects are made this way (tools/gen_audio.cpp), and tests make their own clips.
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
    explicit WavWriter(int sampleRate = 8000) : sampleRate_(sampleRate) {}

    // Appends notes one after another; each fades in and out briefly so it does not click.
    WavWriter& Notes(const std::vector<ToneNote>& notes);
    size_t SampleCount() const { return samples_.size(); }
    // The complete file.
    std::string Bytes() const;

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace host
