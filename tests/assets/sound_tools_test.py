#!/usr/bin/python3
"""The sound tools on small cases: the score's variations, rests and dynamics, the effects'
phrases as MIDI, and the loudness and peak measures against their references."""

import math
import os
import sys
import unittest

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import loudness  # noqa: E402
import score  # noqa: E402

RATE = 44100

PIECE = """
tempo 120
meter 4
voice tune program 73
voice second program 71
voice harp program 46 style hold octave 4
section A
chords | C | G |
tune   | C5:4 | D5:4 |
section A2 from A
second | E4:4 | B3:4 |
tacet  harp
dynamics f
form A A2
"""


def notes_by_channel(piece):
    """(channel, pitch, velocity, tick) of every note-on."""
    return [(ch, data[1], data[2], tick) for tick, _, ch, data in piece.events() if data[0] & 0xF0 == 0x90]


def note_ons(midi):
    """(tick, channel, pitch, velocity) of the note-ons in a MIDI file that score.py wrote."""
    out, at = [], 14
    while at < len(midi):
        length = int.from_bytes(midi[at + 4:at + 8], "big")
        body, at, tick, i = midi[at + 8:at + 8 + length], at + 8 + length, 0, 0
        while i < len(body):
            delta = 0
            while True:
                delta = (delta << 7) | (body[i] & 0x7F)
                i += 1
                if not body[i - 1] & 0x80:
                    break
            tick += delta
            status = body[i]
            if status == 0xFF:
                i += 3 + body[i + 2]
            else:
                size = 2 if status & 0xF0 in (0xC0, 0xD0) else 3
                if status & 0xF0 == 0x90:
                    out.append((tick, status & 0x0F, body[i + 1], body[i + 2]))
                i += size
    return sorted(out)


class ScoreVariations(unittest.TestCase):
    def setUp(self):
        self.piece = score.Score(PIECE, "test.score")
        self.voice = {v.name: v.channel for v in self.piece.voices}

    def test_a_variation_keeps_what_it_does_not_rewrite(self):
        varied = self.piece.sections["A2"]
        self.assertEqual(varied.chords, [["C"], ["G"]])
        self.assertEqual(varied.lines["tune"], self.piece.sections["A"].lines["tune"])
        self.assertEqual([p for bar in varied.lines["second"] for p, _ in bar], [64, 59])

    def test_rewritten_lines_replace_the_copied_ones(self):
        piece = score.Score(PIECE.replace("second | E4:4 | B3:4 |", "tune | E5:4 | B4:4 |"), "test.score")
        self.assertEqual([p for bar in piece.sections["A2"].lines["tune"] for p, _ in bar], [76, 71])
        self.assertEqual([p for bar in piece.sections["A"].lines["tune"] for p, _ in bar], [72, 74])

    def test_a_resting_voice_plays_nothing_in_its_section(self):
        half = 2 * 4 * score.TICKS
        harp = [tick for ch, _, _, tick in notes_by_channel(self.piece) if ch == self.voice["harp"]]
        self.assertTrue(harp)
        self.assertTrue(all(tick < half for tick in harp), harp)

    def test_dynamics_raise_every_velocity_of_the_section(self):
        tune = [(tick, v) for ch, _, v, tick in notes_by_channel(self.piece) if ch == self.voice["tune"]]
        half = 2 * 4 * score.TICKS
        first = [v for tick, v in tune if tick < half]
        second = [v for tick, v in tune if tick >= half]
        self.assertEqual([b - a for a, b in zip(first, second)], [score.DYNAMICS["f"]] * len(first))

    def test_mistakes_are_named(self):
        cases = [("tacet  harp", "tacet  lute", "no voice 'lute'"),
                 ("dynamics f", "dynamics loud", "dynamics 'loud'"),
                 ("section A2 from A", "section A2 from B", "varies B")]
        for good, bad, message in cases:
            with self.subTest(bad=bad):
                with self.assertRaisesRegex(score.ScoreError, message):
                    score.Score(PIECE.replace(good, bad), "test.score")


class EffectPhrases(unittest.TestCase):
    def test_a_chord_sounds_its_notes_together_at_their_velocity(self):
        ons = note_ons(score.phrase_midi("C4+E4:1@90 G4:.5", program=46, tempo=120))
        self.assertEqual(ons, [(0, 0, 60, 90), (0, 0, 64, 90), (score.TICKS, 0, 67, 100)])

    def test_drums_play_on_the_drum_channel_by_key_number(self):
        ons = note_ons(score.phrase_midi("r:.5 76:.25@80", program=0, tempo=120, drums=True))
        self.assertEqual(ons, [(score.TICKS // 2, score.DRUM_CHANNEL, 76, 80)])


def sine(hz, seconds, amplitude=1.0, phase=0.0):
    t = np.arange(int(seconds * RATE)) / RATE
    return amplitude * np.sin(2 * math.pi * hz * t + phase)


class Loudness(unittest.TestCase):
    def test_the_reference_tone_reads_as_the_standard_says(self):
        # BS.1770: a 997 Hz sine at full scale in one channel of two reads -3.01 LUFS
        tone = sine(997, 3.0)
        self.assertAlmostEqual(loudness.integrated(np.vstack([tone, 0 * tone]), RATE), -3.01, delta=0.1)

    def test_a_mono_sound_counts_on_both_channels(self):
        tone = sine(997, 1.0, 0.5)
        self.assertAlmostEqual(loudness.momentary_max(tone, RATE),
                               loudness.momentary_max(np.vstack([tone, tone]), RATE), places=6)

    def test_a_short_sound_is_heard_quieter_than_a_long_one(self):
        long, short = sine(997, 0.4, 0.5), sine(997, 0.05, 0.5)
        difference = loudness.momentary_max(long, RATE) - loudness.momentary_max(short, RATE)
        self.assertAlmostEqual(difference, 10 * math.log10(0.4 / 0.05), delta=0.2)

    def test_the_gate_leaves_silence_out_of_a_piece(self):
        tone = sine(997, 2.0, 0.5)
        with_silence = np.concatenate([tone, np.zeros(RATE * 4)])
        # ungated, the four silent seconds would take 4.8 dB off; only the blocks that straddle
        # the tone's end still count
        self.assertAlmostEqual(loudness.integrated(with_silence, RATE), loudness.integrated(tone, RATE), delta=0.5)

    def test_the_true_peak_is_found_between_the_samples(self):
        # a quarter of the sample rate, shifted by an eighth of a turn: the samples miss the crests by 3 dB
        tone = sine(RATE / 4, 1.0, 0.9, math.pi / 4)
        self.assertAlmostEqual(float(np.abs(tone).max()), 0.9 / math.sqrt(2), places=3)
        self.assertAlmostEqual(loudness.true_peak(tone), 0.9, delta=0.01)


if __name__ == "__main__":
    unittest.main()
