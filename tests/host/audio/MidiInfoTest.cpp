/*
 * Builds small MIDI files byte by byte and checks what the reader reports: length in ticks and
 * seconds, note counts, or the reason for refusing a file. The helpers nest, events into a track
 * chunk and tracks into a file, and fill in the sizes themselves, so a test writes only the
 * events. Clips made from the same bytes must agree with the reader.
 */
#include "host/audio/AudioClip.h"
#include "host/audio/MidiInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

using namespace std::string_literals;

// Writes the low bytes of v with the highest first, the order MIDI uses: Be(480, 2) gives 01 E0.
// bytes must not exceed 4, the width of v.
std::string Be(uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
    return out;
}

std::string Track(const std::string& events) {
    return "MTrk" + Be(uint32_t(events.size()), 4) + events;
}

// The header is format 1 with the real track count. division is the number of ticks in a quarter
// note unless its top bit is set, which marks SMPTE time instead.
std::string Midi(const std::vector<std::string>& tracks, uint32_t division = 480) {
    std::string out = "MThd" + Be(6, 4) + Be(1, 2) + Be(uint32_t(tracks.size()), 2) + Be(division, 2);
    for (const std::string& t : tracks) out += Track(t);
    return out;
}

// The end-of-track event without its delta time, so each use must put one in front. The s suffix
// matters throughout: a plain literal turned into a string would stop at the first zero byte.
const std::string kEnd = "\xFF\x2F\x00"s;

TEST(MidiInfoTest, LengthFollowsTheTempoChangesToTheLastEndOfTrack) {
    // One quarter at 120 a minute (0.5 s), then one at 60 (1 s); a second track ends later.
    std::string conductor = "\x00\xFF\x51\x03\x07\xA1\x20"s + "\x83\x60\xFF\x51\x03\x0F\x42\x40"s + "\x83\x60"s + kEnd;
    std::string notes = "\x00\x90\x3C\x64"s + "\x83\x60\x80\x3C\x00"s + "\x00"s + kEnd;
    auto info = MidiInfo::Read(Midi({conductor, notes}));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->tracks, 2);
    // The file lasts until the later of its two track ends: 960 ticks, two quarters of 480. The
    // tempo change between them makes that 0.5 + 1 = 1.5 s, though the only note is released at
    // tick 480.
    EXPECT_EQ(info->endTick, 960);
    EXPECT_DOUBLE_EQ(info->seconds, 1.5);
    EXPECT_EQ(info->notes, 1);
    EXPECT_EQ(info->hangingNotes, 0);
    EXPECT_EQ(info->lastNoteOffTick, 480);

    // Without a tempo event the file plays at 120 a minute.
    auto plain = MidiInfo::Read(Midi({notes}));
    ASSERT_TRUE(plain);
    EXPECT_DOUBLE_EQ(plain->seconds, 0.5);
}

TEST(MidiInfoTest, RunningStatusAndZeroVelocityNoteOnsEndNotes) {
    // Two notes on one status byte, ended by note-ons of velocity 0; a third is never ended.
    std::string events = "\x00\x90\x3C\x64"s + "\x00\x3E\x64"s + "\x60\x3C\x00"s + "\x00\x3E\x00"s +
                         "\x00\xC0\x05"s + "\x00\x91\x40\x50"s + "\x60"s + kEnd;
    auto info = MidiInfo::Read(Midi({events}));
    ASSERT_TRUE(info);
    // Five note-ons are sent, but the two of velocity 0 count as releases, leaving three notes
    // with one of them still sounding at the end.
    EXPECT_EQ(info->notes, 3);
    EXPECT_EQ(info->hangingNotes, 1);
    EXPECT_EQ(info->endTick, 0xC0);
}

TEST(MidiInfoTest, BrokenFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    std::string note = "\x00\x90\x3C\x64"s + "\x60\x80\x3C\x00"s + "\x00"s + kEnd;
    std::string cut = Midi({note});
    // Drops the last three bytes while the track's size field keeps its old value, so the chunk
    // promises more than is there.
    cut.resize(cut.size() - 3);
    const std::vector<Case> cases = {
        {"a wave file", "RIFF\x10\x00\x00\x00WAVEfmt "s, "not a MIDI file"},
        {"a cut-off track", cut, "cut off"},
        {"a missing track", Midi({note}).substr(0, 14), "missing"},
        {"SMPTE time", Midi({note}, 0xE728), "SMPTE"},
        {"data before any status", Midi({"\x00\x3C\x64"s + kEnd}), "without a status"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MidiInfo::Read(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // The clip loader must refuse whatever the reader refuses, here without asking for a
        // reason.
        EXPECT_EQ(AudioClip::FromMidi("Bgm/x", c.bytes), nullptr) << c.what;
    }
}

TEST(MidiInfoTest, AMidiClipKnowsItsFormatAndLength) {
    std::string notes = "\x00\x90\x3C\x64"s + "\x83\x60\x80\x3C\x00"s + "\x00"s + kEnd;
    auto clip = AudioClip::FromMidi("Bgm/bgm_test", Midi({notes}));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Format(), AudioFormat::Midi);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // A MIDI clip holds notes and no samples, so its rate is 0. Code that divides by the rate must
    // look at Format first.
    EXPECT_EQ(clip->SampleRate(), 0);
    // A MIDI file is no wave.
    EXPECT_EQ(AudioClip::FromWav("Bgm/bgm_test", Midi({notes})), nullptr);
}

}  // namespace
}  // namespace host
