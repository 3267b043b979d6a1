// What a Standard MIDI File holds, read without playing it: its length in seconds (through the
// tempo changes), its notes, and whether every note has ended by the end of the file, which is
// what makes a music loop restart cleanly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct MidiInfo {
    int format = 0;
    int tracks = 0;
    int ticksPerQuarter = 0;
    // The tick and time of the last end-of-track, where a looping player starts again.
    int64_t endTick = 0;
    double seconds = 0.0;
    int notes = 0;
    // Notes started but never ended, and the tick of the last note end.
    int hangingNotes = 0;
    int64_t lastNoteOffTick = 0;

    // The file's facts, or nothing with the reason in `error` (not a MIDI file, a cut-off
    // track, a time base in SMPTE frames).
    static std::optional<MidiInfo> Read(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace host
