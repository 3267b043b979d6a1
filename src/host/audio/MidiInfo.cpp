/*
 * Walks the tracks of a MIDI file one after another, gathering note counts, end ticks and tempo
 * changes. Ticks become seconds only after the last track, because a tempo event in one track
 * applies to all of them. The first broken piece ends the reading with a reason, and no partial
 * result is returned.
 */
#include "host/audio/MidiInfo.h"

#include <algorithm>
#include <array>
#include <map>

namespace host {

namespace {

// A cursor over the bytes. Byte and Be do not check the bounds, so the caller must ask Has first;
// Vlq checks for itself.
struct Reader {
    std::string_view bytes;
    size_t at = 0;

    bool Has(size_t n) const { return at + n <= bytes.size(); }
    uint8_t Byte() { return uint8_t(bytes[at++]); }
    uint32_t Be(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | Byte();
        return v;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool Vlq(uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!Has(1)) return false;
            uint8_t b = Byte();
            // The top bit says another byte follows, the rest is value: 0x81 0x00 reads as 1 * 128
            // + 0 = 128.
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
};

std::optional<MidiInfo> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<MidiInfo> MidiInfo::Read(std::string_view bytes, std::string* error) {
    Reader r{bytes};
    if (!r.Has(14) || bytes.substr(0, 4) != "MThd") return Fail(error, "not a MIDI file (no MThd header)");
    r.at = 4;
    uint32_t headerSize = r.Be(4);
    if (headerSize < 6 || !r.Has(headerSize)) return Fail(error, "the MIDI header is cut off");
    MidiInfo info;
    info.format = int(r.Be(2));
    int declaredTracks = int(r.Be(2));
    uint32_t division = r.Be(2);
    if (division & 0x8000) return Fail(error, "MIDI time in SMPTE frames is not supported");
    if (division == 0) return Fail(error, "the MIDI file has no ticks per quarter note");
    info.ticksPerQuarter = int(division);
    // Uses the declared size, as a header may be longer than the six bytes read here.
    r.at = 8 + headerSize;

    // Kept sorted by tick for the walk at the end; a later event on the same tick replaces the
    // earlier one.
    std::map<int64_t, uint32_t> tempos;  // tick -> microseconds per quarter note
    // Notes now sounding for each channel and key, shared by all tracks.
    std::array<int, 16 * 128> sounding{};
    for (int track = 0; track < declaredTracks; ++track) {
        if (!r.Has(8)) return Fail(error, "MIDI track " + std::to_string(track) + " is missing");
        std::string_view id = bytes.substr(r.at, 4);
        r.at += 4;
        uint32_t size = r.Be(4);
        if (!r.Has(size)) return Fail(error, "MIDI track " + std::to_string(track) + " is cut off");
        size_t end = r.at + size;
        if (id != "MTrk") {
            r.at = end;  // chunks of other kinds are skipped, as players do
            continue;
        }
        ++info.tracks;
        int64_t tick = 0;
        uint8_t status = 0;
        bool ended = false;
        while (r.at < end && !ended) {
            uint32_t delta = 0;
            if (!r.Vlq(delta)) return Fail(error, "MIDI track " + std::to_string(track) + ": broken delta time");
            tick += delta;
            if (!r.Has(1)) break;
            // Only peeked at: without the top bit it is already the first data byte of an event
            // that repeats the previous status, and must stay unread.
            uint8_t b = uint8_t(bytes[r.at]);
            if (b & 0x80) {
                status = b;
                ++r.at;
            } else if (status == 0 || status >= 0xF0) {
                return Fail(error, "MIDI track " + std::to_string(track) + ": data byte without a status");
            }
            if (status == 0xFF || status == 0xF0 || status == 0xF7) {
                uint8_t type = status == 0xFF ? r.Byte() : 0;
                uint32_t length = 0;
                if (!r.Vlq(length) || r.at + length > end) return Fail(error, "MIDI track " + std::to_string(track) + ": cut-off event");
                if (status == 0xFF && type == 0x51 && length == 3) tempos[tick] = r.Be(3);
                else r.at += length;
                if (status == 0xFF && type == 0x2F) ended = true;
                status = 0;  // meta and system events cancel the running status
                continue;
            }
            int kind = status & 0xF0;
            int channel = status & 0x0F;
            // Program change and channel pressure carry one data byte, the other channel events
            // two.
            int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (r.at + size_t(dataBytes) > end) return Fail(error, "MIDI track " + std::to_string(track) + ": cut-off event");
            uint8_t key = r.Byte();
            uint8_t velocity = dataBytes == 2 ? r.Byte() : 0;
            int& count = sounding[size_t(channel * 128 + (key & 0x7F))];
            // A note-on with velocity 0 is by convention a note end, so it falls to the next
            // branch.
            if (kind == 0x90 && velocity > 0) {
                ++count;
                ++info.notes;
            } else if (kind == 0x80 || kind == 0x90) {
                // A stray end must not push the count below zero, or it would cancel out a note
                // left hanging elsewhere.
                if (count > 0) --count;
                info.lastNoteOffTick = std::max(info.lastNoteOffTick, tick);
            }
        }
        info.endTick = std::max(info.endTick, tick);
        // Goes to the declared end even when the end-of-track event came earlier.
        r.at = end;
    }
    for (int count : sounding) info.hangingNotes += count;

    // Seconds through the tempo map; 120 beats a minute until the first tempo event.
    double seconds = 0.0;
    int64_t lastTick = 0;
    uint32_t tempo = 500000;
    for (auto [tick, microseconds] : tempos) {
        // A tempo change at or after the end cannot affect the length, and the map is sorted, so
        // the rest can be skipped.
        if (tick >= info.endTick) break;
        // Each stretch is timed at the tempo in force before this event. At 480 ticks a quarter
        // and 500000 microseconds, 960 ticks last 1 second.
        seconds += double(tick - lastTick) * tempo / 1e6 / info.ticksPerQuarter;
        lastTick = tick;
        tempo = microseconds;
    }
    seconds += double(info.endTick - lastTick) * tempo / 1e6 / info.ticksPerQuarter;
    info.seconds = seconds;
    return info;
}

}  // namespace host
