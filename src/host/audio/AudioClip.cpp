/*
 * Builds clips from whole files held in memory. Each factory reads just enough of the file to
 * learn its length, keeps the bytes unchanged for later decoding, and returns null with a reason
 * when the file does not qualify. The name and bytes are moved into the clip last, because the
 * parsing still reads them.
 */
#include "host/audio/AudioClip.h"

#include "host/audio/MidiInfo.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace host {

namespace {

uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t Le16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string bytes, std::string* error) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return nullptr;
    }
    bool haveFormat = false;
    uint32_t dataSize = 0;
    bool haveData = false;
    // Chunks start after the 12-byte RIFF header. Each has a four-byte id and a four-byte size
    // before its body, and ids other than the two below are stepped over.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Le32(bytes, at + 4);
        std::string id = bytes.substr(at, 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= bytes.size()) {
            clip->channels_ = Le16(bytes, at + 10);
            clip->sampleRate_ = int(Le32(bytes, at + 12));
            clip->bits_ = Le16(bytes, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            // A size larger than what is left in the file is cut to the bytes present, so the
            // length counts no absent samples.
            dataSize = std::min<uint32_t>(size, uint32_t(bytes.size() - (at + 8)));
            haveData = true;
        }
        // Chunk bodies are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData || clip->channels_ <= 0 || clip->sampleRate_ <= 0 || clip->bits_ <= 0) {
        Fail(error, "the WAVE file has no usable format or data chunk");
        return nullptr;
    }
    // 44100 data bytes at 22050 Hz, mono, 16 bits give 44100 / (22050 * 1 * 2) = 1 second.
    clip->length_ = float(dataSize) / float(clip->sampleRate_ * clip->channels_ * (clip->bits_ / 8 > 0 ? clip->bits_ / 8 : 1));
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMidi(std::string name, std::string bytes, std::string* error) {
    std::optional<MidiInfo> info = MidiInfo::Read(bytes, error);
    if (!info) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->format_ = AudioFormat::Midi;
    clip->length_ = float(info->seconds);
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    return clip;
}

}  // namespace host
