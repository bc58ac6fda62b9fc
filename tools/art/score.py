"""Reads a piece of music written as notes in text (assets/sound/music/*.score) and
writes it as a standard MIDI file.

A score names its voices (a General MIDI program each), its sections and the form
that strings the sections together:

    tempo 84                      beats per minute
    meter 4                       beats per bar
    voice flute program 73 volume 100 pan 64 reverb 60 gate 0.9
    voice harp  program 46 style arp pattern "0 1 2 1" step 0.5 octave 4
    drums pattern "k . s ." step 0.5 volume 80
    section A
    chords | D | Bm | G A | D |   one or more chords a bar, sharing it evenly
    flute  | F#5:1.5 E5:.5 D5:2 | r:4 | ...   note:beats, r a rest; bars between |
    section A2 from A             A again: its chords and lines, a voice's new lines
    counter | r:2 A5:2 | ...        replacing what it had there
    tacet   harp                  voices that rest through this section (alone: none)
    dynamics f                    pp p mp mf f ff: softer or louder than the rest
    form A B A2 B

A voice without a style plays the notes its section lines give it. The styles play
from the chords: `arp` one chord tone per step (0 root, 1 third, 2 fifth, 3 the
seventh or octave), `bass` the same low, `chord` the whole chord on each marked
step, `hold` the whole chord for as long as it lasts. Drum letters: k kick,
s snare, h closed hat, o open hat, t tambourine, c crash, . nothing.
"""

import shlex
import struct

TICKS = 480  # per beat
TAIL_SECONDS = 4.0  # rendered past the loop point, so the last notes ring out and can wrap

NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7, 12), "m": (0, 3, 7, 12), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                "maj7": (0, 4, 7, 11), "dim": (0, 3, 6, 12), "sus4": (0, 5, 7, 12)}
DRUMS = {"k": 36, "s": 38, "h": 42, "o": 46, "t": 54, "c": 49}
DRUM_CHANNEL = 9
STYLES = ("notes", "arp", "bass", "chord", "hold")
DYNAMICS = {"pp": -30, "p": -20, "mp": -10, "mf": 0, "f": 10, "ff": 18}  # added to every velocity


class ScoreError(ValueError):
    pass


class Voice:
    def __init__(self, name, channel, options):
        self.name, self.channel = name, channel
        self.program = int(options.get("program", 0))
        self.style = options.get("style", "notes")
        if self.style not in STYLES:
            raise ScoreError("voice %s: unknown style %r (one of %s)" % (name, self.style, ", ".join(STYLES)))
        self.pattern = options.get("pattern", "0").split()
        self.step = float(options.get("step", 1))
        self.octave = int(options.get("octave", 0))
        self.volume = int(options.get("volume", 100))
        self.pan = int(options.get("pan", 64))
        self.reverb = int(options.get("reverb", 40))
        self.gate = float(options.get("gate", 0.9))


class Section:
    def __init__(self, name):
        self.name = name
        self.chords = []  # bars, each a list of chord names
        self.lines = {}   # voice name -> bars, each a list of (pitch or None, beats)
        self.tacet = set()
        self.dynamics = 0
        self.inherited = set()  # lines copied from the section this one varies, not yet rewritten

    def vary(self, other):
        """Starts as a copy of another section; what this one writes replaces the copy."""
        self.chords = list(other.chords)
        self.lines = {v: list(bars) for v, bars in other.lines.items()}
        self.tacet, self.dynamics = set(other.tacet), other.dynamics
        self.inherited = {"chords"} | set(self.lines)

    def own(self, key):
        """The bars of the chords or of a voice, emptied first when they were only copied."""
        if key in self.inherited:
            self.inherited.discard(key)
            if key == "chords":
                self.chords = []
            else:
                self.lines[key] = []
        return self.chords if key == "chords" else self.lines.setdefault(key, [])


def note_number(text):
    """'F#5' -> 78 (C4 is 60), '38' -> 38 (a drum of the General MIDI kit), 'r' -> None."""
    if text == "r":
        return None
    if text.isdigit() and int(text) < 128:
        return int(text)
    letter, rest = text[0].upper(), text[1:]
    if letter not in NOTE_STEPS or not rest:
        raise ScoreError("not a note: %r" % text)
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise ScoreError("not a note: %r" % text) from None
    return 12 * (octave + 1) + NOTE_STEPS[letter] + shift


def chord_tones(name):
    """'F#m' -> semitones of root, third, fifth and seventh-or-octave above C."""
    letter, rest = name[0].upper(), name[1:]
    if letter not in NOTE_STEPS:
        raise ScoreError("not a chord: %r" % name)
    root = NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if rest not in CHORD_SHAPES:
        raise ScoreError("chord %r: unknown kind %r" % (name, rest))
    return [root % 12 + s for s in CHORD_SHAPES[rest]]


def split_bars(text):
    return [b.split() for b in text.split("|") if b.strip()]


def parse_notes(bars, meter, where):
    out = []
    for i, bar in enumerate(bars):
        notes = []
        for token in bar:
            pitch, _, beats = token.partition(":")
            try:
                notes.append((note_number(pitch), float(beats or (notes[-1][1] if notes else 1))))
            except ValueError as e:
                raise ScoreError("%s, bar %d: %s" % (where, i + 1, e)) from None
        total = sum(b for _, b in notes)
        if abs(total - meter) > 1e-6:
            raise ScoreError("%s, bar %d lasts %g beats, not %d" % (where, i + 1, total, meter))
        out.append(notes)
    return out


class Score:
    def __init__(self, text, name="score"):
        self.name = name
        self.tempo, self.meter = 100.0, 4
        self.voices, self.sections, self.form = [], {}, []
        self.drums = None
        self._parse(text)

    def _parse(self, text):
        section = None
        for number, raw in enumerate(text.splitlines(), 1):
            line = raw.strip()
            if not line or line.startswith("#"):  # a sharp sign inside a line is a note's
                continue
            where = "%s line %d" % (self.name, number)
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "tempo":
                self.tempo = float(rest)
            elif word == "meter":
                self.meter = int(rest)
            elif word in ("voice", "drums"):
                self._add_voice(word, rest, where)
            elif word == "section":
                section = self._open_section(rest, where)
            elif word == "form":
                self.form = rest.split()
            elif section is None:
                raise ScoreError("%s: %r before any section" % (where, word))
            elif word == "chords":
                section.own("chords").extend([c for c in bar] for bar in split_bars(rest))
            elif word == "tacet":
                section.tacet = set(self._voice_names(rest.split(), where))
            elif word == "dynamics":
                if rest not in DYNAMICS:
                    raise ScoreError("%s: dynamics %r (one of %s)" % (where, rest, " ".join(DYNAMICS)))
                section.dynamics = DYNAMICS[rest]
            elif any(v.name == word for v in self.voices):
                section.own(word).extend(
                    parse_notes(split_bars(rest), self.meter, "%s, voice %s" % (where, word)))
            else:
                raise ScoreError("%s: unknown word %r" % (where, word))
        self._check()

    def _open_section(self, rest, where):
        name, _, source = rest.partition(" from ")
        name, source = name.strip(), source.strip()
        section = self.sections.setdefault(name, Section(name))
        if source:
            if source not in self.sections:
                raise ScoreError("%s: section %s varies %s, which comes later or not at all" % (where, name, source))
            section.vary(self.sections[source])
        return section

    def _voice_names(self, names, where):
        known = {v.name for v in self.voices}
        for n in names:
            if n not in known:
                raise ScoreError("%s: no voice %r" % (where, n))
        return names

    def _add_voice(self, word, rest, where):
        tokens = shlex.split(rest)
        name = "drums" if word == "drums" else tokens.pop(0)
        if len(tokens) % 2:
            raise ScoreError("%s: options of %s come in pairs" % (where, name))
        options = dict(zip(tokens[0::2], tokens[1::2]))
        if word == "drums":
            options.setdefault("style", "notes")
            channel = DRUM_CHANNEL
        else:
            channel = len([v for v in self.voices if v.channel != DRUM_CHANNEL])
            channel += 1 if channel >= DRUM_CHANNEL else 0
        voice = Voice(name, channel, options)
        if word == "drums":
            bad = [t for t in voice.pattern if t != "." and t not in DRUMS]
            if bad:
                raise ScoreError("%s: unknown drum %r" % (where, bad[0]))
            self.drums = voice
        self.voices.append(voice)

    def _check(self):
        if not self.form:
            raise ScoreError("%s: no form" % self.name)
        for name in self.form:
            if name not in self.sections:
                raise ScoreError("%s: the form names the missing section %s" % (self.name, name))
            s = self.sections[name]
            for voice, bars in s.lines.items():
                if len(bars) != len(s.chords):
                    raise ScoreError("%s, section %s: %s has %d bars, the chords %d"
                                     % (self.name, name, voice, len(bars), len(s.chords)))
            for bar in s.chords:
                for c in bar:
                    chord_tones(c)

    def bars(self):
        return sum(len(self.sections[n].chords) for n in self.form)

    def seconds(self):
        """Length of one pass through the form: the loop."""
        return self.bars() * self.meter * 60.0 / self.tempo

    # --- events ---------------------------------------------------------------

    def events(self):
        """(tick, order, channel, bytes) of every note and setting, order keeping note-offs
        before note-ons at the same tick."""
        out = []
        for v in self.voices:
            if v.channel != DRUM_CHANNEL:
                out.append((0, 0, v.channel, bytes([0xC0 | v.channel, v.program])))
            for cc, value in ((7, v.volume), (10, v.pan), (91, v.reverb), (93, 0)):
                out.append((0, 0, v.channel, bytes([0xB0 | v.channel, cc, value])))
        start = 0
        for name in self.form:
            section = self.sections[name]
            for v in self.voices:
                if v.name in section.tacet:
                    continue
                for pitch, at, length, velocity in self._voice_notes(v, section):
                    on, off = start + at, start + at + length
                    velocity = max(1, min(127, velocity + section.dynamics))
                    out.append((on, 2, v.channel, bytes([0x90 | v.channel, pitch, velocity])))
                    out.append((off, 1, v.channel, bytes([0x80 | v.channel, pitch, 0])))
            start += len(section.chords) * self.meter * TICKS
        return self._no_early_cuts(out)

    @staticmethod
    def _no_early_cuts(events):
        """A pitch struck again before its last note ended: end the old note at the new start,
        so the new note is not silenced by the old note's late note-off."""
        events.sort(key=lambda e: (e[0], e[1]))
        sounding, out = {}, []
        for e in events:
            tick, order, ch, data = e
            if order == 2:
                key = (ch, data[1])
                if key in sounding:
                    out.append((tick, 1, ch, bytes([0x80 | ch, data[1], 0])))
                sounding[key] = sounding.get(key, 0) + 1
                out.append(e)
            elif order == 1:
                key = (ch, data[1])
                if sounding.get(key, 0) == 0:
                    continue
                sounding[key] -= 1
                if sounding[key] == 0:
                    del sounding[key]
                    out.append(e)
                else:
                    continue
            else:
                out.append(e)
        return out

    def _chord_spans(self, section):
        """(tick, length, tones) of each chord of a section."""
        bar_ticks = self.meter * TICKS
        for b, bar in enumerate(section.chords):
            each = bar_ticks // len(bar)
            for i, c in enumerate(bar):
                yield b * bar_ticks + i * each, each, chord_tones(c)

    def _voice_notes(self, v, section):
        if v.channel == DRUM_CHANNEL:
            return self._drum_notes(v, section)
        if v.style == "notes":
            return self._line_notes(v, section)
        if v.style == "hold":
            return [(12 * (v.octave + 1) + t, at, int(length * v.gate), self._velocity(v, at, 0))
                    for at, length, tones in self._chord_spans(section) for t in tones[:3]]
        return self._pattern_notes(v, section)

    def _line_notes(self, v, section):
        notes, at = [], 0
        for bar in section.lines.get(v.name, []):
            for pitch, beats in bar:
                length = int(round(beats * TICKS))
                if pitch is not None:
                    notes.append((pitch + 12 * v.octave, at, max(1, int(length * v.gate)),
                                  self._velocity(v, at, len(notes))))
                at += length
        return notes

    def _pattern_notes(self, v, section):
        step = int(round(v.step * TICKS))
        notes = []
        for at, length, tones in self._chord_spans(section):
            for k in range(length // step):
                token = v.pattern[(at // step + k) % len(v.pattern)]
                if token == ".":
                    continue
                tick = at + k * step
                base = 12 * (v.octave + 1)
                picked = tones[:3] if v.style == "chord" else [tones[int(token) % len(tones)]]
                for t in picked:
                    notes.append((base + t, tick, max(1, int(step * v.gate)), self._velocity(v, tick, k)))
        return notes

    def _drum_notes(self, v, section):
        step = int(round(v.step * TICKS))
        total = len(section.chords) * self.meter * TICKS
        notes = []
        for k in range(total // step):
            token = v.pattern[k % len(v.pattern)]
            if token != ".":
                notes.append((DRUMS[token], k * step, step // 2, self._velocity(v, k * step, k)))
        return notes

    def _velocity(self, v, tick, index):
        """Louder on the bar's first beat, a little on the others, a small fixed sway."""
        beat_in_bar = (tick // TICKS) % self.meter
        on_beat = tick % TICKS == 0
        accent = 14 if beat_in_bar == 0 and on_beat else 6 if on_beat else 0
        sway = (index * 37) % 9 - 4
        return max(1, min(127, 84 + accent + sway))

    # --- the file -------------------------------------------------------------

    def midi(self):
        """A format-1 MIDI file: a tempo track and one track per channel. The tempo track
        lasts the loop and the tail, so a renderer plays the ringing-out past the loop end."""
        per_channel = {}
        for tick, _, ch, data in self.events():
            per_channel.setdefault(ch, []).append((tick, data))
        tempo = int(round(60_000_000 / self.tempo))
        end = self.bars() * self.meter * TICKS + int(TAIL_SECONDS * self.tempo / 60 * TICKS)
        tracks = [_track([(0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
                          (0, b"\xff\x58\x04" + bytes([self.meter, 2, 24, 8]))], end)]
        for ch in sorted(per_channel):
            tracks.append(_track(per_channel[ch], None))
        return _midi_file(tracks)


def _midi_file(tracks):
    """A format-1 file of the given tracks, the first carrying the tempo."""
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS) + b"".join(tracks)


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def _track(events, end_tick):
    body, last = bytearray(), 0
    for tick, data in events:
        body += _varlen(tick - last) + data
        last = tick
    end = last if end_tick is None else max(last, end_tick)
    body += _varlen(end - last) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def phrase_midi(text, program, tempo, drums=False, reverb=30, tail_seconds=1.5):
    """A short phrase on one instrument (or the drum kit) as a MIDI file, for the effects:
    tokens NOTE[+NOTE...]:BEATS[@VELOCITY], r a rest; the file lasts tail_seconds past the
    last note so its ring is rendered too."""
    channel = DRUM_CHANNEL if drums else 0
    events = [] if drums else [(0, bytes([0xC0 | channel, program]))]
    events += [(0, bytes([0xB0 | channel, 91, reverb])), (0, bytes([0xB0 | channel, 93, 0]))]
    notes, at = [], 0
    for token in text.split():
        body, _, velocity = token.partition("@")
        pitches, _, beats = body.partition(":")
        length = int(round(float(beats or 1) * TICKS))
        for pitch in (note_number(p) for p in pitches.split("+")):
            if pitch is not None:
                notes.append((at, 2, bytes([0x90 | channel, pitch, int(velocity or 100)])))
                notes.append((at + length, 1, bytes([0x80 | channel, pitch, 0])))
        at += length
    notes.sort(key=lambda e: (e[0], e[1]))
    events += [(tick, data) for tick, _, data in notes]
    tempo_us = int(round(60_000_000 / tempo))
    end = at + int(tail_seconds * tempo / 60 * TICKS)
    return _midi_file([_track([(0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big"))], end), _track(events, end)])


def load(path):
    with open(path, encoding="utf-8") as f:
        return Score(f.read(), name=path.rsplit("/", 1)[-1])
