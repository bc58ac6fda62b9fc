"""Makes the effects and the music: effects layered from sox voices and instruments of the
General MIDI sound font (rendered with fluidsynth), music rendered from its scores; each
brought to the loudness of its role and encoded as MP3 with lame.

sox runs in repeatable mode (-R) and fluidsynth renders to floating point, so noise and
reverb are the same on every build; levels are set on floating-point samples, and only the
finished sound is rounded to 16 bits.
"""

import os
import shutil
import subprocess
import tempfile
import wave

import numpy as np

import catalog
import loudness
import score

RATE = 44100
RECIPES = catalog.load_json("sound", "recipes.json")
MUSIC_DIR = os.path.join(catalog.ASSETS, "sound", "music")
# The General MIDI sound font of Debian's fluid-soundfont-gm (MIT licence, docs/assets.md).
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# Below this a ringing tail is inaudible under any music, and is cut off.
TAIL_FLOOR_DB = -66.0
FADE_SECONDS = 0.008
# The encoder overshoots the peak a little; the level aims this far under the limit.
ENCODER_MARGIN_DB = 0.5


def sox(args):
    subprocess.run(["sox", "-R", "-V1"] + args, check=True)


def raw_format(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels)]


def read_raw(path, channels):
    return np.fromfile(path, dtype="<f4").astype(np.float64).reshape(-1, channels).T


def write_raw(samples, path):
    np.ascontiguousarray(samples.T, dtype="<f4").tofile(path)


def fluid(midi_bytes, wav, work, gain):
    midi = os.path.join(work, "phrase.mid")
    with open(midi, "wb") as f:
        f.write(midi_bytes)
    # float output: no dither, no clipping before the level is set
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-g", str(gain), "-r", str(RATE),
                    "-O", "float", "-T", "wav", "-F", wav, SOUND_FONT, midi], check=True)


def render_part(part, work, index):
    """One layer of an effect, mono, started at its place."""
    out = os.path.join(work, "part%d.raw" % index)
    fx = part.get("fx", "").split()
    if "notes" in part:
        played = os.path.join(work, "played%d.wav" % index)
        midi = score.phrase_midi(part["notes"], int(part.get("program", 0)), float(part.get("tempo", 120)),
                                 drums=part.get("drums", False), reverb=int(part.get("reverb", 30)))
        fluid(midi, played, work, RECIPES["instrument_gain"])
        sox([played] + raw_format(1) + [out, "remix", "-"] + fx)
    else:
        sox(["-n"] + raw_format(1) + [out, "synth"] + part["synth"].split() + fx)
    samples = read_raw(out, 1)[0] * float(part.get("vol", 1.0))
    return np.concatenate([np.zeros(int(round(float(part.get("at", 0.0)) * RATE))), samples])


def without_silent_tail(samples):
    """Cuts what rings on below hearing and fades the last milliseconds, so the file ends
    where the sound does and never on a click."""
    floor = np.abs(samples).max() * 10 ** (TAIL_FLOOR_DB / 20)
    loud = np.nonzero(np.abs(samples).max(axis=0) > floor)[0]
    end = int(loud[-1]) + 1 if loud.size else samples.shape[1]
    samples = samples[:, :end].copy()
    fade = min(end, int(FADE_SECONDS * RATE))
    samples[:, end - fade:] *= np.linspace(1.0, 0.0, fade)
    return samples


def render_effect(recipe, work):
    parts = [render_part(p, work, i) for i, p in enumerate(recipe["parts"])]
    mixed = np.zeros(max(len(p) for p in parts))
    for p in parts:
        mixed[:len(p)] += p
    if recipe.get("fx"):
        before, after = os.path.join(work, "mix.raw"), os.path.join(work, "finished.raw")
        write_raw(mixed[None, :], before)
        sox(raw_format(1) + [before] + raw_format(1) + [after] + recipe["fx"].split())
        mixed = read_raw(after, 1)[0]
    return without_silent_tail(mixed[None, :])


def render_music(recipe, work):
    """Renders a score with fluidsynth and folds the notes ringing past the loop end back
    onto its start, so the piece repeats without a gap or a jump."""
    piece = score.load(os.path.join(MUSIC_DIR, recipe["score"]))
    rendered = os.path.join(work, "rendered.wav")
    fluid(piece.midi(), rendered, work, RECIPES["music_gain"])
    raw = os.path.join(work, "rendered.raw")
    sox([rendered] + raw_format(2) + [raw])
    samples = read_raw(raw, 2)
    loop = int(round(piece.seconds() * RATE))
    looped = samples[:, :loop].copy()
    tail = samples[:, loop:2 * loop]
    looped[:, :tail.shape[1]] += tail
    return looped


def level_factor(samples, measure, target_lufs, peak_of):
    """The gain that brings a sound to its role's loudness, lowered where its peak would
    pass the limit."""
    ceiling = 10 ** ((RECIPES["peak_limit_db"] - ENCODER_MARGIN_DB) / 20)
    factor = 10 ** ((target_lufs - measure(samples)) / 20)
    return min(factor, ceiling / max(peak_of(samples) * factor, 1e-9) * factor)


def write_wav(samples, path):
    pcm = np.clip(np.round(samples * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(samples.shape[0])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(np.ascontiguousarray(pcm.T).tobytes())


def encode(samples, mp3, work):
    """lame writes its gapless header (the encoder delay and the padding), so decoders that
    read it play exactly the samples given, and a loop joins sample to sample."""
    wav = os.path.join(work, "out.wav")
    write_wav(samples, wav)
    stereo = samples.shape[0] == 2
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "j" if stereo else "m", "-b", "128" if stereo else "96",
                    wav, mp3], check=True)


def decoded(mp3, work, channels):
    wav, raw = os.path.join(work, "decoded.wav"), os.path.join(work, "decoded.raw")
    subprocess.run(["lame", "--quiet", "--decode", mp3, wav], check=True)
    sox([wav] + raw_format(channels) + [raw])
    return read_raw(raw, channels)


def encode_levelled(samples, measure, target_lufs, mp3, work):
    """Levels the sound, encodes it, and levels it once more by what the decoder gives back:
    the encoder drops the highest frequencies (which the loudness weighs) and moves the peaks."""
    os.makedirs(os.path.dirname(mp3), exist_ok=True)
    tmp = mp3 + ".tmp"
    samples = samples * level_factor(samples, measure, target_lufs, loudness.true_peak)
    encode(samples, tmp, work)
    played = decoded(tmp, work, samples.shape[0])
    correction = level_factor(played, measure, target_lufs, lambda a: float(np.abs(a).max()))
    if abs(loudness.decibels(correction)) > 0.05:
        encode(samples * correction, tmp, work)
    os.replace(tmp, mp3)


def make_one(item):
    out, path, recipe = item
    work = tempfile.mkdtemp(prefix="zsnd")
    try:
        if recipe["kind"] == "music":
            samples, measure, role = render_music(recipe, work), loudness.integrated, "music"
        else:
            samples, measure, role = render_effect(recipe, work), loudness.momentary_max, recipe["role"]
        encode_levelled(samples, lambda a: measure(a, RATE), RECIPES["loudness"][role], os.path.join(out, path), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return path


def make_all(out, jobs, run_pool):
    items = sorted(catalog.sounds().items(), key=lambda kv: (kv[1]["kind"] != "music", kv[0]))
    run_pool(make_one, [(out, p, r) for p, r in items], jobs)
