"""Synthesizes the effects and music with sox and encodes them as MP3 with lame.

sox runs in repeatable mode (-R) so noise and dither are the same on every build.
"""

import os
import shutil
import subprocess
import tempfile

import catalog

RATE = "44100"
RECIPES = catalog.load_json("sound", "recipes.json")

# Roman numeral -> (semitones above the key's root, minor chord?)
CHORDS = {"I": (0, False), "ii": (2, True), "iii": (4, True), "IV": (5, False), "V": (7, False),
          "vi": (9, True), "i": (0, True), "III": (3, False), "iv": (5, True), "VI": (8, False),
          "VII": (10, False)}


def sox(args):
    subprocess.run(["sox", "-R", "-V1"] + args, check=True)


def level(src, dst, rms_target, peak_limit):
    """Brings a sound to the same loudness (RMS) as the others of its kind, without
    letting its peak pass the limit."""
    stat = subprocess.run(["sox", src, "-n", "stat"], check=True, capture_output=True, text=True).stderr
    values = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in stat.splitlines() if ":" in line}
    rms, peak = float(values["RMS     amplitude"]), float(values["Maximum amplitude"])
    factor = min(rms_target / max(rms, 1e-6), peak_limit / max(peak, 1e-6))
    sox([src, dst, "vol", "%.5f" % factor])


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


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


def chord_tones(root, numeral):
    step, minor = CHORDS[numeral]
    base = root + step
    return [base, base + (3 if minor else 4), base + 7, base + 12]


def voice(path, segments):
    """segments: (seconds, synth arguments, extra effects) played one after the other."""
    args = ["-n", "-r", RATE, "-c", "1", path]
    for i, (dur, gen, fx) in enumerate(segments):
        if i:
            args.append(":")
        args += ["synth", "%.4f" % dur] + gen.split() + fx.split()
    sox(args)


def render_music(r, wav, work):
    beat = 60.0 / r["bpm"]
    bar = beat * 4 * r["bars_per_chord"]
    chords = r["progression"] * r["repeat"]
    pad_voices = [[], [], []]
    lead, bass, drum = [], [], []
    eighth = beat / 2
    for n, numeral in enumerate(chords):
        tones = chord_tones(r["root"], numeral)
        for v in range(3):
            pad_voices[v].append((bar, "%s %.2f" % (r["pad"], freq(tones[v] - 12)),
                                  "fade 0.4 %.4f 0.6 vol 0.22" % bar))
        steps = int(round(bar / eighth))
        for k in range(steps):
            idx = r["pattern"][(k + n) % len(r["pattern"])]
            lead.append((eighth, "%s %.2f" % (r["lead"], freq(tones[idx] + 12)),
                         "fade 0 %.4f %.4f vol 0.5" % (eighth, eighth * 0.8)))
        for k in range(int(round(bar / (beat * 2)))):
            bass.append((beat * 2, "triangle %.2f" % freq(tones[0] - 24),
                         "fade 0.02 %.4f 0.8 vol 0.6" % (beat * 2)))
        if r.get("drum"):
            for k in range(int(round(bar / beat))):
                drum.append((beat, "sine 120:45", "fade 0 0.14 0.12 vol 0.7"))
    files = []
    for name, segs in [("pad0", pad_voices[0]), ("pad1", pad_voices[1]), ("pad2", pad_voices[2]),
                       ("lead", lead), ("bass", bass), ("drum", drum)]:
        if segs:
            p = os.path.join(work, name + ".wav")
            voice(p, segs)
            files.append(p)
    mixed = os.path.join(work, "mix.wav")
    sox(["-m"] + files + [mixed])
    # a soft room and gentle ends, so the loop point does not click
    room = os.path.join(work, "room.wav")
    sox([mixed, room, "reverb", "35", "50", "60", "channels", "1", "fade", "0.05",
         "%.4f" % (bar * len(chords)), "0.4"])
    level(room, wav, RECIPES["music_rms"], RECIPES["peak_limit"])


def encode(wav, mp3, music):
    os.makedirs(os.path.dirname(mp3), exist_ok=True)
    tmp = mp3 + ".tmp"
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "128" if music else "96",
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
