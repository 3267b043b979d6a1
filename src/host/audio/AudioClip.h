// A sound loaded from an audio asset: the file's bytes (decoded by the audio device when it is
// first played) and what its header says. Effects are ".wav" files (rate, channels, length);
// music may also be a Standard MIDI File, which a synthesizer plays with a sound font.
#pragma once

#include <memory>
#include <string>

namespace host {

enum class AudioFormat { Wave, Midi };

class AudioClip {
public:
    // Checks the RIFF/WAVE header; nothing (with the reason in `error`) when it is not one.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string bytes, std::string* error = nullptr);
    // Reads the MIDI file through to its end; nothing (with the reason) when it is broken.
    static std::shared_ptr<AudioClip> FromMidi(std::string name, std::string bytes, std::string* error = nullptr);

    const std::string& Name() const { return name_; }
    const std::string& Bytes() const { return bytes_; }
    AudioFormat Format() const { return format_; }
    // Rate, channels and sample size of a wave; 0 for MIDI, which has none until synthesized.
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    int BitsPerSample() const { return bits_; }
    // Seconds, through the tempo changes for MIDI.
    float Length() const { return length_; }

    // Decoded forms kept by the audio device that played the clip (opaque here).
    mutable std::shared_ptr<void> deviceChunk;
    mutable std::shared_ptr<void> deviceMusic;

private:
    std::string name_;
    std::string bytes_;
    AudioFormat format_ = AudioFormat::Wave;
    int sampleRate_ = 0;
    int channels_ = 0;
    int bits_ = 0;
    float length_ = 0.0f;
};

}  // namespace host
