// A sound loaded from a ".wav" asset: the file's bytes (decoded by the audio device when it is
// first played) and what its header says (rate, channels, length).
#pragma once

#include <memory>
#include <string>

namespace host {

class AudioClip {
public:
    // Checks the RIFF/WAVE header; nothing (with the reason in `error`) when it is not one.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string bytes, std::string* error = nullptr);

    const std::string& Name() const { return name_; }
    const std::string& Bytes() const { return bytes_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    int BitsPerSample() const { return bits_; }
    float Length() const { return length_; }

    // Decoded forms kept by the audio device that played the clip (opaque here).
    mutable std::shared_ptr<void> deviceChunk;
    mutable std::shared_ptr<void> deviceMusic;

private:
    std::string name_;
    std::string bytes_;
    int sampleRate_ = 0;
    int channels_ = 0;
    int bits_ = 0;
    float length_ = 0.0f;
};

}  // namespace host
