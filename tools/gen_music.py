#!/usr/bin/env python3
"""Writes the game's three music loops as Standard MIDI Files into assets/Audio/Bgm/.

    python3 tools/gen_music.py assets

Each song is kept here as data: a tempo, a list of sections (bars of chords, a melody, which
parts play), melodies written as note names with lengths in eighth notes ("E5:2" is a quarter
note, "r:2" a quarter rest, "|" marks a bar), and drum patterns of sixteen steps a bar. The
accompaniment (bass, plucked arpeggios, off-beat chords, pads) is built from the chords. Every
note ends by the last bar line and the end of the file falls exactly on it, so the loop starts
again without a gap or a hanging note. Instruments are General MIDI programs (the game plays
them with the TimGM6mb sound font): plucked koto, shamisen and harp, flute and shanai (a
suona-like reed) for the tunes, wood blocks, claves and drums for the groove.
"""
import os
import struct
import sys

TPQ = 480           # ticks per quarter note
EIGHTH = TPQ // 2
BAR = 4 * TPQ       # every song is in 4/4

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_of(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb4' -> 70."""
    semitone = NOTE_BASE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone, rest = semitone + 1, rest[1:]
    elif rest.startswith("b"):
        semitone, rest = semitone - 1, rest[1:]
    return 12 * (int(rest) + 1) + semitone


# Chords by name: root key in octave 3 and the intervals the accompaniment picks from.
# "5" chords have no third (open fifths), which keeps the pentatonic colour of the tunes.
CHORD_INTERVALS = {"": [0, 4, 7], "m": [0, 3, 7], "5": [0, 7, 12], "sus2": [0, 2, 7]}


def chord(name):
    root = name[0] + ("#" if len(name) > 1 and name[1] == "#" else "")
    quality = name[len(root):]
    return key_of(root + "3"), CHORD_INTERVALS[quality]


# General MIDI programs (0-based) and drum keys used below.
PROGRAM = {"flute": 73, "koto": 107, "shamisen": 106, "harp": 46, "xylophone": 13, "marimba": 12,
           "pizzicato": 45, "bass": 32, "fingerbass": 33, "strings": 48, "warmpad": 89, "shanai": 111,
           "taiko": 116, "kalimba": 108, "pan": 75}
DRUM = {"kick": 36, "snare": 38, "rim": 37, "hat": 42, "openhat": 46, "crash": 49, "china": 52,
        "tambourine": 54, "hiwood": 76, "lowood": 77, "claves": 75, "lotom": 45, "midtom": 47,
        "hitom": 50, "shaker": 82, "triangle": 81, "mutetri": 80, "conga": 63, "lowconga": 64}
STEP_VELOCITY = {"X": 112, "x": 88, "o": 62}


class Song:
    def __init__(self, name, bpm, master):
        self.name = name
        self.bpm = bpm
        # Scales every part's channel volume: the mix peaks near 0.6 of full scale, leaving
        # room for the effects that play over it.
        self.master = master
        self.parts = {}   # part name -> dict(channel, program, volume, pan, reverb, notes)
        self.bar = 0      # bar where the next section starts

    def part(self, name, channel, program, volume=100, pan=64, reverb=40):
        self.parts[name] = {"channel": channel, "program": program, "volume": round(volume * self.master), "pan": pan,
                            "reverb": reverb, "notes": []}

    def note(self, part, tick, length, key, velocity):
        self.parts[part]["notes"].append((tick, length, key, velocity))

    # --- the parts of a section ---------------------------------------------------------

    def melody(self, part, text, bar, octave_shift=0, velocity=96, legato=0.92):
        """Notes from "E5:2 G5:1 | ..."; checks that every bar is full."""
        tick = bar * BAR
        for number, bar_text in enumerate(text.split("|")):
            start = tick
            for token in bar_text.split():
                pitch, length = token.split(":")
                ticks = int(round(float(length) * EIGHTH))
                if pitch != "r":
                    beat_accent = 8 if (tick % TPQ) == 0 else 0
                    self.note(part, tick, int(ticks * legato), key_of(pitch) + 12 * octave_shift,
                              min(127, velocity + beat_accent))
                tick += ticks
            if tick - start != BAR:
                raise ValueError(f"{self.name} {part}: bar {bar + number + 1} holds "
                                 f"{(tick - start) / EIGHTH} eighths, not 8")

    def each_chord(self, chords, bar):
        """(tick, length, root, intervals) for a list of bar strings ("C", "F G" = two halves)."""
        for i, bar_chords in enumerate(chords):
            names = bar_chords.split()
            length = BAR // len(names)
            for j, name in enumerate(names):
                root, intervals = chord(name)
                yield (bar + i) * BAR + j * length, length, root, intervals

    def bass(self, part, chords, bar, style, velocity=92):
        # Each style: (eighth offset, length in eighths, interval above the root) within a bar.
        styles = {
            "bounce": [(0, 2, 0), (2, 2, 7), (4, 2, 12), (6, 2, 7)],
            "gentle": [(0, 5, 0), (6, 2, 7)],
            "drive": [(k, 1, [0, 0, 12, 0, 7, 0, 12, 7][k]) for k in range(8)],
            "pedal": [(0, 8, 0)],
        }
        for tick, length, root, _ in self.each_chord(chords, bar):
            scale = length / BAR
            for offset, dur, interval in styles[style]:
                if offset * EIGHTH * scale >= length:
                    continue
                accent = 10 if offset == 0 else 0
                self.note(part, tick + int(offset * EIGHTH * scale), int(dur * EIGHTH * scale * 0.9),
                          root - 12 + interval, velocity + accent)

    def arpeggio(self, part, chords, bar, pattern, step=EIGHTH, octave=1, velocity=72):
        """Plucks through `pattern` (intervals above the root: 0, 7, 12, 14 for the added second
        that gives the open, pentatonic sound) in steps of `step` ticks."""
        for tick, length, root, intervals in self.each_chord(chords, bar):
            third = intervals[1] if intervals[1] in (3, 4) else 2
            for k in range(length // step):
                interval = pattern[k % len(pattern)]
                if interval == "t":
                    interval = 12 + third
                if interval is None:
                    continue
                accent = 10 if k % 4 == 0 else 0
                self.note(part, tick + k * step, int(step * 1.6) if k < length // step - 1 else step,
                          root + 12 * octave + interval, velocity + accent)

    def stabs(self, part, chords, bar, offsets=(1, 3, 5, 7), octave=1, velocity=70):
        """Short chords on the given eighths: the off-beat lift of a cheerful groove."""
        for tick, length, root, intervals in self.each_chord(chords, bar):
            for offset in offsets:
                if offset * EIGHTH >= length:
                    continue
                for interval in intervals[:3]:
                    self.note(part, tick + offset * EIGHTH, int(EIGHTH * 0.6), root + 12 * octave + interval, velocity)

    def pad(self, part, chords, bar, octave=1, velocity=58):
        for tick, length, root, intervals in self.each_chord(chords, bar):
            for interval in intervals[:3]:
                self.note(part, tick, length - 20, root + 12 * octave + interval, velocity)

    def drums(self, part, patterns, bar, bars):
        """`patterns`: drum name -> 16 steps a bar ("x..." ; X loud, x normal, o soft)."""
        for b in range(bars):
            for drum, steps in patterns.items():
                if len(steps) != 16:
                    raise ValueError(f"{self.name}: the {drum} pattern needs 16 steps")
                for k, mark in enumerate(steps):
                    if mark in STEP_VELOCITY:
                        self.note(part, (bar + b) * BAR + k * (TPQ // 4), TPQ // 4, DRUM[drum], STEP_VELOCITY[mark])

    def hits(self, part, key, bar, eighths, velocity=100, length=EIGHTH):
        """Single hits at eighth positions counted from `bar`."""
        for e in eighths:
            self.note(part, bar * BAR + int(e * EIGHTH), length, key, velocity)

    # --- writing --------------------------------------------------------------------------

    def write(self, path, bars):
        end = bars * BAR
        tracks = [self.conductor(end)]
        for name, part in self.parts.items():
            tracks.append(self.track(name, part, end))
        data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ)
        for track in tracks:
            data += b"MTrk" + struct.pack(">I", len(track)) + track
        with open(path, "wb") as out:
            out.write(data)
        notes = sum(len(p["notes"]) for p in self.parts.values())
        print(f"{path}: {bars} bars, {end / TPQ * 60 / self.bpm:.1f} s, {notes} notes, {len(data)} bytes")

    def conductor(self, end):
        events = [(0, b"\xff\x03" + vlq(len(self.name)) + self.name.encode()),
                  (0, b"\xff\x51\x03" + struct.pack(">I", 60000000 // self.bpm)[1:]),
                  (0, b"\xff\x58\x04\x04\x02\x18\x08")]
        return encode(events, end)

    def track(self, name, part, end):
        ch = part["channel"]
        events = [(0, b"\xff\x03" + vlq(len(name)) + name.encode())]
        if ch != 9:
            events.append((0, bytes([0xC0 | ch, part["program"]])))
        events += [(0, bytes([0xB0 | ch, 7, part["volume"]])), (0, bytes([0xB0 | ch, 10, part["pan"]])),
                   (0, bytes([0xB0 | ch, 91, part["reverb"]]))]
        for tick, length, key, velocity in part["notes"]:
            if tick + length > end:
                raise ValueError(f"{self.name} {name}: a note runs past the loop end")
            if not 0 <= key <= 127:
                raise ValueError(f"{self.name} {name}: key {key} out of range")
            events.append((tick, bytes([0x90 | ch, key, max(1, min(127, velocity))])))
            events.append((tick + max(1, length), bytes([0x80 | ch, key, 0])))
        return encode(events, end)


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def encode(events, end):
    # Note-offs sort before note-ons at the same tick, so a repeated key is never cut short.
    events.sort(key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) == 0x80 else 1))
    out, last = b"", 0
    for tick, payload in events:
        out += vlq(tick - last) + payload
        last = tick
    return out + vlq(end - last) + b"\xff\x2f\x00"


# ==========================================================================================
# bgm_login: the welcome screen. Gentle, 84 beats a minute, G pentatonic (G A B D E): harp
# arpeggios under a koto tune, then the flute; a wood block and a triangle keep time softly.
# ==========================================================================================

LOGIN_INTRO = ["G", "Em", "C", "D"]
LOGIN_A = ["G", "Em", "C", "D", "G", "Em", "Am", "D"]
LOGIN_B = ["C", "G", "Am", "Em", "C", "G", "Am", "D"]
LOGIN_OUTRO = ["G", "C", "Am", "D"]

LOGIN_INTRO_TUNE = "r:8 | r:8 | r:4 D5:1 E5:1 G5:2 | A5:4 r:4"
LOGIN_TUNE_A = ("B4:2 D5:2 E5:3 D5:1 | B4:2 A4:2 G4:4 | E4:2 G4:2 A4:2 B4:1 D5:1 | A4:6 r:2 |"
                "B4:2 D5:2 E5:2 G5:2 | A5:2 G5:1 E5:1 D5:4 | E5:2 D5:1 B4:1 A4:2 B4:1 A4:1 | G4:6 r:2")
LOGIN_TUNE_B = ("D5:3 E5:1 G5:4 | E5:2 D5:2 B4:4 | A4:2 B4:1 D5:1 E5:2 D5:2 | B4:6 r:2 |"
                "G5:3 A5:1 G5:2 E5:2 | D5:2 E5:1 D5:1 B4:4 | A4:2 B4:2 D5:2 E5:2 | D5:6 r:2")
LOGIN_OUTRO_TUNE = "r:4 B5:1 A5:1 G5:2 | E5:6 r:2 | r:4 A5:1 G5:1 E5:2 | D5:4 A4:2 D5:2"
LOGIN_GROOVE = {"lowood": "....x.......x...", "hiwood": "......o.......o.", "shaker": "o.o.o.o.o.o.o.o."}


def login():
    s = Song("bgm_login", 84, master=0.92)
    s.part("koto", 0, PROGRAM["koto"], volume=104, pan=54)
    s.part("flute", 1, PROGRAM["flute"], volume=92, pan=70, reverb=60)
    s.part("harp", 2, PROGRAM["harp"], volume=78, pan=80)
    s.part("pad", 3, PROGRAM["warmpad"], volume=52, reverb=70)
    s.part("bass", 4, PROGRAM["bass"], volume=84)
    s.part("perc", 9, 0, volume=70, reverb=30)
    arp = [0, 7, 12, 14, "t", 14, 12, 7]
    bar = 0
    # Intro.
    s.arpeggio("harp", LOGIN_INTRO, bar, arp)
    s.pad("pad", LOGIN_INTRO, bar)
    s.melody("koto", LOGIN_INTRO_TUNE, bar, velocity=80)
    s.hits("perc", DRUM["triangle"], bar, [0, 16], velocity=60, length=TPQ)
    bar += 4
    # The koto's tune.
    s.melody("koto", LOGIN_TUNE_A, bar)
    s.arpeggio("harp", LOGIN_A, bar, arp)
    s.pad("pad", LOGIN_A, bar)
    s.bass("bass", LOGIN_A, bar, "gentle")
    s.drums("perc", LOGIN_GROOVE, bar, 8)
    bar += 8
    # The flute answers, the koto plucks along an octave up.
    s.melody("flute", LOGIN_TUNE_B, bar)
    s.arpeggio("koto", LOGIN_B, bar, [0, None, 7, None, 12, None, 14, None], octave=2, velocity=60)
    s.arpeggio("harp", LOGIN_B, bar, arp)
    s.pad("pad", LOGIN_B, bar)
    s.bass("bass", LOGIN_B, bar, "gentle")
    s.drums("perc", dict(LOGIN_GROOVE, triangle="x..............."), bar, 8)
    bar += 8
    # Outro, leading back to the intro.
    s.melody("koto", LOGIN_OUTRO_TUNE, bar, velocity=84)
    s.arpeggio("harp", LOGIN_OUTRO, bar, arp)
    s.pad("pad", LOGIN_OUTRO, bar)
    s.bass("bass", LOGIN_OUTRO, bar, "pedal", velocity=76)
    s.drums("perc", {"lowood": "....o.......o..."}, bar, 4)
    bar += 4
    return s, bar


# ==========================================================================================
# bgm_main: the headquarters and every idle screen. Cheerful, 104 beats a minute, C pentatonic
# (C D E G A): flute and koto take turns with the tune over bouncing pizzicato, marimba
# off-beats and wood blocks; a lighter bridge, then round again.
# ==========================================================================================

MAIN_A = ["C", "Am", "F", "G", "C", "Am", "F G", "C"]
MAIN_B = ["Am", "Em", "F", "C", "Am", "Em", "F", "G"]
MAIN_C = ["F", "G", "Em", "Am", "F", "G", "F G", "Gsus2"]

MAIN_TUNE_A = ("E5:1 G5:1 A5:2 G5:1 E5:1 D5:2 | C5:1 D5:1 E5:2 A4:2 r:2 | C5:1 D5:1 E5:1 G5:1 A5:2 G5:2 |"
               "E5:1 D5:1 E5:1 G5:1 D5:4 | E5:1 G5:1 A5:2 C6:1 A5:1 G5:2 | A5:1 G5:1 E5:1 D5:1 C5:2 A4:2 |"
               "G4:1 A4:1 C5:1 D5:1 E5:1 D5:1 G5:2 | C5:6 r:2")
MAIN_TUNE_A2_END = "C5:2 E5:1 G5:1 C6:4"
MAIN_TUNE_B = ("A5:2 C6:1 A5:1 G5:2 E5:2 | G5:1 E5:1 D5:2 E5:4 | C5:1 D5:1 E5:1 G5:1 A5:1 G5:1 E5:1 D5:1 |"
               "E5:3 r:1 G4:2 A4:2 | C5:2 E5:1 D5:1 C5:2 A4:2 | G4:2 A4:1 C5:1 D5:2 E5:2 |"
               "A5:1 G5:1 E5:1 G5:1 A5:2 C6:2 | D6:2 C6:1 A5:1 G5:4")
MAIN_TUNE_C = ("A5:2 r:1 A5:1 C6:2 A5:2 | G5:2 r:1 G5:1 A5:2 G5:2 | E5:2 G5:2 D5:2 E5:2 | C5:4 A4:4 |"
               "A4:1 C5:1 D5:1 E5:1 G5:2 E5:2 | D5:1 E5:1 G5:1 A5:1 G5:4 |"
               "A5:1 G5:1 E5:1 D5:1 E5:1 G5:1 A5:1 C6:1 | D6:4 G5:2 r:2")
MAIN_GROOVE = {"kick": "x.......x.......", "tambourine": "....x.......x...",
               "hiwood": "x.o.x.o.x.o.x.o.", "lowood": "..x.......x..x..", "claves": "...x..x.......x."}
MAIN_LIGHT = {"hiwood": "x...o...x...o...", "shaker": "o.o.o.o.o.o.o.o.", "claves": "......x.......x."}


def main():
    s = Song("bgm_main", 104, master=0.85)
    s.part("flute", 0, PROGRAM["flute"], volume=100, pan=60, reverb=55)
    s.part("koto", 1, PROGRAM["koto"], volume=106, pan=70)
    s.part("xylophone", 2, PROGRAM["xylophone"], volume=70, pan=84)
    s.part("pluck", 3, PROGRAM["harp"], volume=70, pan=40)
    s.part("marimba", 4, PROGRAM["marimba"], volume=76, pan=90)
    s.part("bass", 5, PROGRAM["pizzicato"], volume=100)
    s.part("perc", 9, 0, volume=80, reverb=30)
    arp = [0, 7, 12, 7, 14, 7, 12, 7]
    bar = 0
    # A: the flute sings the tune.
    s.melody("flute", MAIN_TUNE_A, bar)
    s.arpeggio("pluck", MAIN_A, bar, arp)
    s.stabs("marimba", MAIN_A, bar)
    s.bass("bass", MAIN_A, bar, "bounce")
    s.drums("perc", MAIN_GROOVE, bar, 8)
    bar += 8
    # B: the koto takes over, the xylophone doubles it high.
    s.melody("koto", MAIN_TUNE_B, bar)
    s.melody("xylophone", MAIN_TUNE_B, bar, octave_shift=1, velocity=70, legato=0.5)
    s.arpeggio("pluck", MAIN_B, bar, arp)
    s.stabs("marimba", MAIN_B, bar)
    s.bass("bass", MAIN_B, bar, "bounce")
    s.drums("perc", MAIN_GROOVE, bar, 8)
    bar += 8
    # A again, koto and flute together, a brighter ending.
    tune_a2 = MAIN_TUNE_A.rsplit("|", 1)[0] + "| " + MAIN_TUNE_A2_END
    s.melody("koto", tune_a2, bar)
    s.melody("flute", tune_a2, bar, octave_shift=0, velocity=80)
    s.arpeggio("pluck", MAIN_A, bar, [0, 7, 12, 14, "t", 14, 12, 7], step=EIGHTH)
    s.stabs("marimba", MAIN_A, bar)
    s.bass("bass", MAIN_A, bar, "bounce")
    s.drums("perc", dict(MAIN_GROOVE, shaker="o.o.o.o.o.o.o.o."), bar, 8)
    bar += 8
    # C: a lighter bridge; the xylophone carries it, the last bar turns back to the start.
    s.melody("xylophone", MAIN_TUNE_C, bar, velocity=92, legato=0.7)
    s.melody("flute", MAIN_TUNE_C, bar, octave_shift=-1, velocity=66)
    s.arpeggio("koto", MAIN_C, bar, [0, None, 12, 7, None, 14, 12, None], octave=1, velocity=64)
    s.pad("pluck", MAIN_C, bar, velocity=50)
    s.bass("bass", MAIN_C, bar, "gentle")
    s.drums("perc", MAIN_LIGHT, bar, 7)
    s.drums("perc", {"hiwood": "x.x.x.x.xxxxXXXX", "kick": "x.......x...x..."}, bar + 7, 1)
    bar += 8
    return s, bar


# ==========================================================================================
# bgm_battle: fights. Driving, 144 beats a minute, A minor pentatonic (A C D E G): a shanai
# calls the tune over an eighth-note bass and a rock beat with taiko and a china cymbal; the
# shamisen answers; a string interlude; a drum turnaround back to the top.
# ==========================================================================================

BATTLE_INTRO = ["Am", "Am", "F", "G"]
BATTLE_A = ["Am", "G", "F", "Em", "Am", "C", "G", "Am"]
BATTLE_B = ["C", "G", "Am", "E5", "F", "G", "Am", "E5"]
BATTLE_C = ["F", "G", "Em", "Am", "F", "G", "E5", "E5"]
BATTLE_TURN = ["Am", "Am", "G", "E5"]

BATTLE_TUNE_A = ("A4:1 C5:1 D5:1 E5:1 G5:2 E5:2 | D5:1 E5:1 D5:1 C5:1 A4:4 |"
                 "A4:1 C5:1 D5:1 E5:1 G5:1 A5:1 G5:1 E5:1 | D5:6 r:2 | E5:1 G5:1 A5:2 G5:1 E5:1 D5:2 |"
                 "C5:1 D5:1 E5:2 D5:1 C5:1 A4:2 | G4:1 A4:1 C5:1 D5:1 E5:2 G5:2 | A5:6 r:2")
BATTLE_TUNE_A2_END = "A5:2 G5:1 E5:1 A5:4"
BATTLE_TUNE_B = ("E5:1 E5:1 G5:1 E5:1 D5:1 C5:1 D5:2 | D5:1 D5:1 E5:1 D5:1 C5:1 A4:1 G4:2 |"
                 "A4:1 C5:1 E5:1 A5:1 G5:1 E5:1 D5:1 C5:1 | E5:4 D5:2 E5:2 | C5:1 C5:1 D5:1 C5:1 A4:1 G4:1 A4:2 |"
                 "D5:1 D5:1 E5:1 D5:1 C5:1 D5:1 G5:2 | A5:1 G5:1 E5:1 D5:1 E5:1 G5:1 A5:1 C6:1 | E5:6 r:2")
BATTLE_TUNE_C = "A4:8 | G4:8 | E4:4 G4:4 | A4:8 | C5:8 | D5:8 | E5:4 D5:4 | E5:8"
BATTLE_TURN_TUNE = "r:8 | r:4 E5:1 G5:1 A5:2 | G5:2 E5:2 D5:2 C5:2 | D5:2 E5:6"
BATTLE_BEAT = {"kick": "x.....x.x.......", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x.",
               "lowood": "..............x."}
BATTLE_BEAT_B = {"kick": "x.....x.x.....x.", "snare": "....X.......X..o", "hat": "xoxoxoxoxoxoxoxo",
                 "tambourine": "....x.......x..."}
BATTLE_FILL = {"kick": "x...............", "snare": "....X.......xxxx", "hitom": "........xx......",
               "lotom": "..........xx....", "hat": "x.x.x.x........."}


def battle():
    s = Song("bgm_battle", 144, master=0.78)
    s.part("shanai", 0, PROGRAM["shanai"], volume=88, pan=58, reverb=40)
    s.part("shamisen", 1, PROGRAM["shamisen"], volume=100, pan=72)
    s.part("koto", 2, PROGRAM["koto"], volume=84, pan=40)
    s.part("strings", 3, PROGRAM["strings"], volume=80, reverb=60)
    s.part("bass", 4, PROGRAM["fingerbass"], volume=104)
    s.part("taiko", 5, PROGRAM["taiko"], volume=110, reverb=50)
    s.part("drums", 9, 0, volume=96, reverb=25)
    bar = 0

    def accents(at):
        s.hits("drums", DRUM["crash"], at, [0], velocity=96, length=TPQ)
        s.hits("drums", DRUM["china"], at, [0], velocity=80, length=TPQ)

    def fill(at):
        s.drums("drums", BATTLE_FILL, at, 1)

    # Intro: taiko and bass build up.
    s.bass("bass", BATTLE_INTRO, bar, "drive", velocity=86)
    s.hits("taiko", key_of("C2"), bar, [0, 3, 6, 8, 11, 14, 16, 19, 22, 24, 26, 28, 29, 30, 31], velocity=104)
    s.drums("drums", {"hat": "x.x.x.x.x.x.x.x."}, bar, 3)
    s.arpeggio("koto", BATTLE_INTRO, bar, [0, 12, 7, 12], step=EIGHTH, velocity=66)
    fill(bar + 3)
    bar += 4
    # A: the shanai's call.
    accents(bar)
    s.melody("shanai", BATTLE_TUNE_A, bar, velocity=100)
    s.arpeggio("koto", BATTLE_A, bar, [0, 7, 12, 7], velocity=62)
    s.stabs("shamisen", BATTLE_A, bar, offsets=(2, 6), velocity=76)
    s.bass("bass", BATTLE_A, bar, "drive")
    s.drums("drums", BATTLE_BEAT, bar, 7)
    fill(bar + 7)
    bar += 8
    # B: the shamisen answers, strings underneath.
    accents(bar)
    s.melody("shamisen", BATTLE_TUNE_B, bar, velocity=100, legato=0.8)
    s.pad("strings", BATTLE_B, bar, velocity=60)
    s.arpeggio("koto", BATTLE_B, bar, [0, 12, 7, 14], step=EIGHTH, octave=1, velocity=58)
    s.bass("bass", BATTLE_B, bar, "drive")
    s.drums("drums", BATTLE_BEAT_B, bar, 7)
    fill(bar + 7)
    bar += 8
    # A again with the koto on top.
    accents(bar)
    tune_a2 = BATTLE_TUNE_A.rsplit("|", 1)[0] + "| " + BATTLE_TUNE_A2_END
    s.melody("shanai", tune_a2, bar, velocity=100)
    s.melody("koto", tune_a2, bar, octave_shift=1, velocity=74, legato=0.6)
    s.stabs("shamisen", BATTLE_A, bar, offsets=(2, 6), velocity=76)
    s.pad("strings", BATTLE_A, bar, velocity=50)
    s.bass("bass", BATTLE_A, bar, "drive")
    s.drums("drums", BATTLE_BEAT_B, bar, 7)
    fill(bar + 7)
    bar += 8
    # C: strings carry a broad line over taiko; the shamisen keeps the pulse.
    accents(bar)
    s.melody("strings", BATTLE_TUNE_C, bar, velocity=72, legato=0.98)
    s.melody("strings", BATTLE_TUNE_C, bar, octave_shift=1, velocity=58, legato=0.98)
    s.arpeggio("shamisen", BATTLE_C, bar, [12, 7, 12, 14], step=EIGHTH, octave=1, velocity=70)
    s.bass("bass", BATTLE_C, bar, "drive", velocity=86)
    for b in range(8):
        s.hits("taiko", key_of("C2"), bar + b, [0, 3, 4, 6], velocity=96 if b % 2 == 0 else 84)
    s.drums("drums", {"hat": "x.x.x.x.x.x.x.x.", "snare": "....x.......x..."}, bar, 7)
    fill(bar + 7)
    bar += 8
    # Turnaround back to the intro.
    accents(bar)
    s.melody("shanai", BATTLE_TURN_TUNE, bar, velocity=96)
    s.bass("bass", BATTLE_TURN, bar, "drive")
    s.arpeggio("koto", BATTLE_TURN, bar, [0, 7, 12, 7], velocity=60)
    s.drums("drums", BATTLE_BEAT, bar, 3)
    s.drums("drums", {"snare": "x.x.x.x.xxxxXXXX", "kick": "x...x...x...x..."}, bar + 3, 1)
    bar += 4
    return s, bar


def run(assets):
    folder = os.path.join(assets, "Audio", "Bgm")
    os.makedirs(folder, exist_ok=True)
    for make in (login, main, battle):
        song, bars = make()
        song.write(os.path.join(folder, song.name + ".mid"), bars)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_music.py ASSETS_DIR")
    run(sys.argv[1])
