/*
 * Gathers float samples, synthesized from notes or given ready-made, in one buffer, which Bytes
 * turns into a whole WAVE file in memory. Bytes leaves the buffer as it is, so more can be added
 * afterwards. Numbers go out low byte first, as the format requires.
 */
#include "host/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace host {

namespace {

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}

}  // namespace

WavWriter& WavWriter::Notes(const std::vector<ToneNote>& notes) {
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    for (const ToneNote& note : notes) {
        size_t count = size_t(note.seconds * float(sampleRate_));
        // The fade lasts 10 ms but at most a quarter of the note: 0.1 s at 8000 Hz gives 800
        // samples and a fade of min(200, 80) = 80.
        size_t fade = std::min(count / 4, size_t(sampleRate_ / 100));
        for (size_t i = 0; i < count; ++i) {
            float envelope = 1.0f;
            if (fade > 0 && i < fade) envelope = float(i) / float(fade);
            if (fade > 0 && count - i <= fade) envelope = float(count - i) / float(fade);
            float t = float(i) / float(sampleRate_);
            // A soft square-ish tone: the fundamental with a little third harmonic.
            float v = note.frequency > 0.0f
                          ? std::sin(twoPi * note.frequency * t) + 0.25f * std::sin(3.0f * twoPi * note.frequency * t)
                          : 0.0f;
            samples_.push_back(v * 0.8f * note.volume * envelope);
        }
    }
    return *this;
}

WavWriter& WavWriter::Samples(const std::vector<float>& samples) {
    samples_.insert(samples_.end(), samples.begin(), samples.end());
    return *this;
}

std::string WavWriter::Bytes() const {
    std::string out;
    const uint32_t bytesPerSample = uint32_t(bits_ / 8);
    uint32_t dataSize = uint32_t(samples_.size()) * bytesPerSample;
    out += "RIFF";
    // Counts all that follows this field, pad byte included: three 8-bit samples give 36 + 3 + 1 =
    // 40, while the data chunk still says 3.
    Put32(out, 36 + dataSize + (dataSize & 1));
    out += "WAVE";
    out += "fmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, uint32_t(sampleRate_));
    Put32(out, uint32_t(sampleRate_) * bytesPerSample);  // bytes per second
    Put16(out, uint16_t(bytesPerSample));  // block align
    Put16(out, uint16_t(bits_));
    out += "data";
    Put32(out, dataSize);
    for (float s : samples_) {
        if (bits_ == 16) {
            Put16(out, uint16_t(int16_t(std::clamp(std::lround(s * 32767.0f), -32767L, 32767L))));
        } else {
            // 8-bit WAVE samples are unsigned with silence at 128, so -1 becomes 1 and 1 becomes
            // 255.
            out += char(uint8_t(std::clamp(std::lround(128.0f + s * 127.0f), 0L, 255L)));
        }
    }
    if (dataSize & 1) out += char(0x80);
    return out;
}

}  // namespace host
