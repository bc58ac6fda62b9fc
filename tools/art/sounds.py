"""Synthesizes the effects with sox, renders the music from its scores with fluidsynth,
and encodes both as MP3 with lame.

sox runs in repeatable mode (-R) so noise and dither are the same on every build.
"""

import os
import shutil
import subprocess
import tempfile

import catalog
import score

RATE = "44100"
RECIPES = catalog.load_json("sound", "recipes.json")
MUSIC_DIR = os.path.join(catalog.ASSETS, "sound", "music")
# The General MIDI sound font of Debian's fluid-soundfont-gm (MIT licence, docs/assets.md).
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def sox(args):
    subprocess.run(["sox", "-R", "-V1"] + args, check=True)


def level(src, dst, rms_target, peak_limit):
    """Brings a sound to the same loudness (RMS over all its channels) as the others of its
    kind, without letting its peak pass the limit."""
    stats = subprocess.run(["sox", src, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    overall = {line[:12].strip(): line[12:].split()[0] for line in stats.splitlines() if len(line) > 12}
    rms, peak = (10 ** (float(overall[k]) / 20) for k in ("RMS lev dB", "Pk lev dB"))
    factor = min(rms_target / max(rms, 1e-6), peak_limit / max(peak, 1e-6))
    sox([src, "-b", "16", dst, "vol", "%.5f" % factor])


def render_effect(recipe, wav, work):
    parts = []
    for i, part in enumerate(recipe["parts"]):
        p = os.path.join(work, "part%d.wav" % i)
        fx = part.get("fx", "").split()
        sox(["-n", "-r", RATE, "-c", "1", p, "synth"] + part["synth"].split() + fx
            + ["vol", str(part.get("vol", 1.0)), "pad", str(part.get("at", 0.0))])
        parts.append(p)
    mixed = parts[0] if len(parts) == 1 else os.path.join(work, "mix.wav")
    if len(parts) > 1:
        sox(["-m"] + parts + [mixed])
    level(mixed, wav, RECIPES["effect_rms"], RECIPES["peak_limit"])


def render_music(recipe, wav, work):
    """Renders a score with fluidsynth and folds the notes ringing past the loop end back
    onto its start, so the piece repeats without a gap or a jump."""
    piece = score.load(os.path.join(MUSIC_DIR, recipe["score"]))
    midi = os.path.join(work, "piece.mid")
    with open(midi, "wb") as f:
        f.write(piece.midi())
    rendered = os.path.join(work, "rendered.wav")
    # float output: no dither, no clipping before the level is set
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-g", str(RECIPES["music_gain"]), "-r", RATE,
                    "-O", "float", "-T", "wav", "-F", rendered, SOUND_FONT, midi], check=True)
    loop = int(round(piece.seconds() * int(RATE)))
    head, tail, looped = (os.path.join(work, n + ".wav") for n in ("head", "tail", "looped"))
    sox([rendered, head, "trim", "0", "%ds" % loop])
    sox([rendered, tail, "trim", "%ds" % loop])
    sox(["-m", "-v", "1", head, "-v", "1", tail, looped])
    level(looped, wav, RECIPES["music_rms"], RECIPES["peak_limit"])


def encode(wav, mp3, music):
    os.makedirs(os.path.dirname(mp3), exist_ok=True)
    tmp = mp3 + ".tmp"
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "j" if music else "m", "-b", "128" if music else "96",
                    wav, tmp], check=True)
    os.replace(tmp, mp3)


def make_one(item):
    out, path, recipe = item
    work = tempfile.mkdtemp(prefix="zsnd")
    try:
        wav = os.path.join(work, "out.wav")
        if recipe["kind"] == "music":
            render_music(recipe, wav, work)
        else:
            render_effect(recipe, wav, work)
        encode(wav, os.path.join(out, path), recipe["kind"] == "music")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return path


def make_all(out, jobs, run_pool):
    items = sorted(catalog.sounds().items(), key=lambda kv: (kv[1]["kind"] != "music", kv[0]))
    run_pool(make_one, [(out, p, r) for p, r in items], jobs)
