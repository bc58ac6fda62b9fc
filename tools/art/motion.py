"""The movements of a unit: idles that breathe and shift the weight, a walk that fits the
kind's build, an attack that fits its weapon (draw and release, aim and recoil, thrust,
slash, overhead smash, stab, cast with a flash, claw), a death in which the weapon and the
shield fall to the ground, and a jump.

The names, lengths and loop flags are the game's: load1 (60, loop), load2 (90, loop), load3
(24, loop, the aim), attack1 (36), attack2 (30), run (32, loop), death (40), jump (30). A
ranged kind releases its projectile on attack1's frame 16, an event on the weapon bone.
"""

import math

SHOT_FRAME = 16

# Poses of the front arm and its weapon: (arm, weapon) rotations in clockwise degrees, the arm
# hanging at 0 and swung forward by positive angles (the figure faces -x).
POSES = {
    "slash":    {"idle": (20, -70), "ready": (40, -60), "wind": (150, -110), "hit": (70, -40), "follow": (35, -15)},
    "smash":    {"idle": (20, -70), "ready": (35, -60), "wind": (200, -15), "hit": (62, -85), "follow": (45, -80)},
    "stab":     {"idle": (15, -40), "ready": (45, -120), "wind": (20, -150), "hit": (95, -180), "follow": (70, -160)},
    "thrust":   {"idle": (15, -25), "ready": (70, -160), "wind": (40, -150), "hit": (95, -185), "follow": (80, -175)},
    "bow":      {"idle": (15, -60), "ready": (90, -90), "wind": (88, -90), "hit": (94, -90), "follow": (90, -90)},
    "crossbow": {"idle": (30, -50), "ready": (90, -90), "wind": (86, -86), "hit": (104, -98), "follow": (92, -92)},
    "staff":    {"idle": (12, -20), "ready": (60, -50), "wind": (150, -150), "hit": (105, -100), "follow": (80, -70)},
    "claw":     {"idle": (25, 0), "ready": (50, 0), "wind": (-60, 0), "hit": (100, 0), "follow": (70, 0)},
}
STYLE = {"sword": "slash", "dagger": "stab", "hammer": "smash", "axe": "smash", "club": "smash",
         "pick": "smash", "spear": "thrust", "bow": "bow", "crossbow": "crossbow", "staff_orb": "staff",
         "staff_sun": "staff", "staff_skull": "staff", "claw": "claw"}

# How a kind walks and falls: heavy kinds stride short and fall forward, light ones bounce.
GAIT = {"heavy": {"stride": 22, "bounce": 2.0, "lean": 4, "arms": 14},
        "normal": {"stride": 30, "bounce": 3.0, "lean": 8, "arms": 25},
        "light": {"stride": 38, "bounce": 4.5, "lean": 13, "arms": 34}}
BUILD = {"paladin": "heavy", "guard": "heavy", "dragon": "heavy", "assassin": "light", "goblin": "light",
         "gnome": "light", "shooter": "light", "drake": "light"}
FALL = {"paladin": "forward", "guard": "forward", "pikema": "forward", "dragon": "slump", "drake": "slump",
        "wizard": "crumple", "believer": "crumple", "master": "crumple"}


def style_of(look):
    return STYLE[look.kind["weapon"]]


def grip_pose(look, pose):
    return POSES[style_of(look)][pose]


def rel(look, pose, part):
    """Rotation of the front arm or the weapon in a pose, relative to its idle bind rotation."""
    poses = POSES[style_of(look)]
    i = 0 if part == "arm_f" else 1
    return poses[pose][i] - poses["idle"][i]


class Rig:
    """The bones of one unit and the helpers the movements are written with."""

    def __init__(self, look, bones, ranged_event):
        self.look = look
        self.bones = {b["name"]: b for b in bones}
        self.names = set(self.bones)
        self.ranged = ranged_event
        self.style = style_of(look)
        self.gait = GAIT[BUILD.get(look.stem, "normal")]
        self.reloads = "weapon" in self.bones and len(self.bones["weapon"]["displays"]) > 1

    def has(self, name):
        return name in self.names

    def leg_give(self, sink):
        """The scale that shortens a leg, from the hip (its bone) to the sole, by `sink`."""
        return round(1 - sink / self.bones["hip"]["y"], 4)

    def arm_weapon(self, seq, t=None):
        """Keys of the front arm and its weapon through (frame, pose) pairs."""
        t = {} if t is None else t
        t["arm_f"] = [(f, {"rotation": rel(self.look, p, "arm_f")}) for f, p in seq]
        if self.has("weapon"):
            t["weapon"] = [(f, {"rotation": rel(self.look, p, "weapon")}) for f, p in seq]
        return t

    def glow(self, t, duration):
        if self.has("aura"):
            t["aura"] = [(0, {"opacity": 150, "scaleX": 0.9}), (duration // 2, {"opacity": 255, "scaleX": 1.1}),
                         (duration, {"opacity": 150, "scaleX": 0.9})]
        return t

    def flap(self, t, frames, amount=-30):
        if self.has("wing"):
            keys = [(0, {})]
            for i, f in enumerate(frames):
                keys.append((f, {"rotation": amount} if i % 2 == 0 else {}))
            t["wing"] = keys
        return t


def movement(name, duration, loop, easing, t, events=None):
    m = {"name": name, "duration": duration, "loop": loop, "tweenEasing": easing, "bones": tracks(t)}
    if events is not None:
        m["events"] = events
    return m


def key(frame, **vals):
    k = {"frame": frame}
    for name, v in vals.items():
        k[name] = round(v, 2) if isinstance(v, float) else v
    return k


def tracks(table):
    """{bone: [(frame, {values})]} -> movement bone tracks, sorted by bone name."""
    return [{"name": n, "frames": [key(f, **v) for f, v in table[n]]} for n in sorted(table)]


# --- idles ---------------------------------------------------------------------------

KNEE_GIVE = 1.5  # how far the body sinks as the breath goes out, in pixels

def load1(rig):
    """Breathing: the chest rises, the knees give a little, the shoulders and the weapon follow
    and the head nods, large enough to read at game size."""
    t = {"torso": [(0, {}), (30, {"scaleY": 1.06, "rotation": -2.5}), (60, {})],
         "hip": [(0, {}), (30, {"y": -KNEE_GIVE}), (60, {})],
         # the legs shorten as much as the hip sinks, so the feet stay planted
         "leg_f": [(0, {}), (30, {"scaleY": rig.leg_give(KNEE_GIVE)}), (60, {})],
         "leg_b": [(0, {}), (30, {"scaleY": rig.leg_give(KNEE_GIVE)}), (60, {})],
         "head": [(0, {}), (22, {"rotation": -6, "y": 1.8}), (60, {})],
         "arm_b": [(0, {}), (30, {"rotation": 9}), (60, {})],
         "arm_f": [(0, {}), (30, {"rotation": -9}), (60, {})]}
    if rig.has("weapon"):
        t["weapon"] = [(0, {}), (34, {"rotation": 8}), (60, {})]
    if rig.has("cape"):
        t["cape"] = [(0, {}), (36, {"rotation": -7}), (60, {})]
    if rig.has("tail"):
        t["tail"] = [(0, {}), (30, {"rotation": 14}), (60, {})]
    rig.flap(t, [30], amount=-18)
    return movement("load1", 60, True, 3, rig.glow(t, 60))


def load2(rig):
    """Shifting the weight from foot to foot, looking around, testing the weapon."""
    t = {"hip": [(0, {}), (22, {"x": 3.5, "y": -1.0}), (45, {}), (68, {"x": -3.5, "y": -1.0}), (90, {})],
         "leg_f": [(0, {}), (22, {"rotation": -7}), (45, {}), (68, {"rotation": 8}), (90, {})],
         "leg_b": [(0, {}), (22, {"rotation": -8}), (45, {}), (68, {"rotation": 7}), (90, {})],
         "torso": [(0, {}), (22, {"rotation": 4}), (45, {}), (68, {"rotation": -5}), (90, {})],
         "head": [(0, {}), (25, {"rotation": 13}), (40, {"rotation": 11}), (58, {"rotation": -10}), (90, {})]}
    if rig.has("weapon"):
        t["weapon"] = [(0, {}), (30, {"rotation": 28}), (42, {"rotation": 22}), (60, {"rotation": -12}), (90, {})]
        t["arm_f"] = [(0, {}), (30, {"rotation": 15}), (60, {"rotation": -5}), (90, {})]
    if rig.has("tail"):
        t["tail"] = [(0, {}), (45, {"rotation": -14}), (90, {})]
    rig.flap(t, [45], amount=-22)
    return movement("load2", 90, True, 3, rig.glow(t, 90))


def load3(rig):
    """The ready stance, held between shots: feet apart, weapon up, a slight sway."""
    t = rig.arm_weapon([(0, "ready"), (12, "ready"), (24, "ready")])
    t["arm_f"][1] = (12, {"rotation": rel(rig.look, "ready", "arm_f") + 3})
    t["torso"] = [(0, {"rotation": 4}), (12, {"rotation": 6, "scaleY": 1.02}), (24, {"rotation": 4})]
    t["leg_f"] = [(0, {"rotation": 14}), (24, {"rotation": 14})]
    t["leg_b"] = [(0, {"rotation": -12}), (24, {"rotation": -12})]
    t["hip"] = [(0, {"y": -1}), (12, {"y": -2}), (24, {"y": -1})]
    if rig.style == "bow":  # the back hand holds the string drawn to the cheek
        t["arm_b"] = [(0, {"rotation": 80, "x": 5}), (12, {"rotation": 78, "x": 5}), (24, {"rotation": 80, "x": 5})]
    elif rig.style == "crossbow":  # the back hand under the stock
        t["arm_b"] = [(0, {"rotation": 65}), (24, {"rotation": 65})]
    return movement("load3", 24, True, 3, rig.glow(t, 24))


# --- attacks ------------------------------------------------------------------------

def shot(rig, t):
    """The missile leaves at the shot frame: the weapon shows itself unloaded until it is
    loaded again at frame 30."""
    if rig.reloads:
        track = with_keys(t["weapon"], [SHOT_FRAME, 30])
        t["weapon"] = [(f, dict(v, display=1 if SHOT_FRAME <= f < 30 else 0)) for f, v in track]
    return [{"name": rig.ranged, "bone": "weapon", "frame": SHOT_FRAME}]


DEFAULTS = {"x": 0.0, "y": 0.0, "rotation": 0.0, "scaleX": 1.0, "scaleY": 1.0, "opacity": 255}


def with_keys(track, frames):
    """The track with keys added at the frames, each holding the value the (linear) tween
    has there, so the motion does not change."""
    keys = dict(track)
    for f in frames:
        if f in keys:
            continue
        before = max(k for k in keys if k < f)
        after = min(k for k in keys if k > f)
        u = (f - before) / float(after - before)
        a, b = keys[before], keys[after]
        keys[f] = {n: a.get(n, d) + (b.get(n, d) - a.get(n, d)) * u for n, d in DEFAULTS.items()
                   if n in a or n in b}
    return sorted(keys.items())


def set_key(t, name, frame, end, **vals):
    """Sets values on a bone's key at a frame, adding the key (holding what the tween has
    there) when the track has none, so the rest of the motion stays as it was."""
    track = t.get(name) or [(0, {}), (end, {})]
    keys = dict(with_keys(track, [frame]))
    keys[frame] = dict(keys[frame], **vals)
    t[name] = sorted(keys.items())


# The bones that carry the weapon: where a shot leaves from.
WEAPON_CHAIN = ("hip", "torso", "arm_f", "weapon")


def anticipate(rig, t, wind, hit, end, shot=False):
    """The body gathers before a blow and stretches into it: the weight rocks back and the chest
    squashes at the wind-up, stretches at the strike, then settles with a little overshoot,
    so the weight of the blow carries on after it. At a shot the weapon's bones keep exactly
    the pose they had, so the missile leaves from the same point at the same frame."""
    settle = min(hit + (end - hit) // 2, end - 1)
    if shot:
        for name in WEAPON_CHAIN:
            if name in t or rig.has(name):
                set_key(t, name, hit, end)
    set_key(t, "torso", wind, end, scaleY=0.88)
    if not shot:
        set_key(t, "torso", hit, end, scaleY=1.08)
    set_key(t, "torso", settle, end, scaleY=0.97)
    if not shot:  # the weight rocks back, away from the target, before it is thrown forward
        set_key(t, "hip", wind, end, x=keyed(t["hip"], wind, "x") + 2.5)
    set_key(t, "head", wind, end, rotation=keyed(t.get("head", []), wind, "rotation") - 8)
    set_key(t, "head", hit, end, rotation=keyed(t["head"], hit, "rotation") + 8)
    if rig.has("cape"):  # the cloak trails the blow and swings through after it
        t["cape"] = [(0, {}), (hit, {"rotation": -6}), (settle, {"rotation": -22}), (end, {})]
    return t


def keyed(track, frame, name):
    for f, v in track:
        if f == frame:
            return v.get(name, DEFAULTS[name])
    return DEFAULTS[name]


def attack_bow(rig):
    t = rig.arm_weapon([(0, "ready"), (12, "wind"), (SHOT_FRAME, "hit"), (24, "follow"), (36, "ready")])
    t["arm_b"] = [(0, {"rotation": 80, "x": 5}), (12, {"rotation": 62, "x": 10}), (SHOT_FRAME, {"rotation": 40, "x": 12}),
                  (24, {"rotation": 55, "x": 8}), (36, {"rotation": 80, "x": 5})]
    t["torso"] = [(0, {"rotation": 4}), (12, {"rotation": -4}), (SHOT_FRAME, {"rotation": 7}), (36, {"rotation": 4})]
    t["head"] = [(0, {}), (12, {"rotation": 4}), (SHOT_FRAME, {"rotation": -3}), (36, {})]
    anticipate(rig, t, 12, SHOT_FRAME, 36, shot=True)
    return t, shot(rig, t)


def attack_crossbow(rig):
    t = rig.arm_weapon([(0, "ready"), (12, "wind"), (SHOT_FRAME, "hit"), (22, "follow"), (36, "ready")])
    t["arm_b"] = [(0, {"rotation": 65}), (SHOT_FRAME, {"rotation": 70}), (24, {"rotation": 20}), (30, {"rotation": 30}),
                  (36, {"rotation": 65})]
    t["hip"] = [(0, {}), (12, {"x": -1}), (SHOT_FRAME, {"x": 4}), (22, {"x": 3}), (36, {})]  # the recoil
    t["torso"] = [(0, {"rotation": 4}), (SHOT_FRAME, {"rotation": -6}), (24, {"rotation": 10}), (36, {"rotation": 4})]
    anticipate(rig, t, 12, SHOT_FRAME, 36, shot=True)
    return t, shot(rig, t)


def cast(rig, t, hit, end):
    """The staff's head flares from the wind-up to just after the strike."""
    if rig.has("spark"):
        t["spark"] = [(0, {"opacity": 0, "scaleX": 0.3, "scaleY": 0.3}), (hit - 8, {"opacity": 120, "scaleX": 0.6, "scaleY": 0.6}),
                      (hit, {"opacity": 255, "scaleX": 1.5, "scaleY": 1.5}), (hit + 8, {"opacity": 0, "scaleX": 0.8, "scaleY": 0.8})]
        if hit + 8 < end:
            t["spark"].append((end, {"opacity": 0, "scaleX": 0.3, "scaleY": 0.3}))
    return t


def attack_staff(rig, heavy):
    hit = SHOT_FRAME if heavy else 15
    end = 36 if heavy else 30
    t = rig.arm_weapon([(0, "idle" if not heavy else "ready"), (hit - 6, "wind"), (hit, "hit"), (hit + 8, "follow"),
                        (end, "idle" if not heavy else "ready")])
    t["arm_b"] = [(0, {}), (hit - 6, {"rotation": 40}), (hit, {"rotation": 70}), (end, {})]
    t["torso"] = [(0, {}), (hit - 6, {"rotation": -8}), (hit, {"rotation": 10}), (end, {})]
    t["hip"] = [(0, {}), (hit - 6, {"y": 2}), (hit, {"x": -4, "y": -1}), (end, {})]
    if heavy:
        t["head"] = [(0, {}), (hit - 6, {"rotation": -8}), (hit, {"rotation": 6}), (end, {})]
    anticipate(rig, t, hit - 6, hit, end, shot=heavy)
    return cast(rig, t, hit, end)


def attack_melee(rig, heavy):
    """attack2 (30 frames, heavy False) is the quick blow, attack1 (36, heavy True) a bigger one."""
    s = rig.style
    end = 36 if heavy else 30
    if s == "smash":  # a slow raise, a fast fall, the body dipping on the impact
        wind, hit = (16, 22) if heavy else (12, 17)
        t = rig.arm_weapon([(0, "idle"), (wind, "wind"), (hit, "hit"), (hit + 5, "follow"), (end, "idle")])
        t["torso"] = [(0, {}), (wind, {"rotation": -14}), (hit, {"rotation": 18}), (end, {})]
        t["hip"] = [(0, {}), (wind, {"y": 3 if not heavy else 8}), (hit, {"x": -6, "y": -4}), (hit + 5, {"x": -6, "y": -2}), (end, {})]
        t["leg_f"] = [(0, {}), (wind, {"rotation": -8}), (hit, {"rotation": 24}), (end, {})]
        t["leg_b"] = [(0, {}), (hit, {"rotation": -14}), (end, {})]
        if not rig.has("offhand"):  # both hands on the haft
            t["arm_b"] = [(0, {}), (wind, {"rotation": 150}), (hit, {"rotation": 60}), (end, {})]
    elif s == "thrust":  # pull back and lunge along the shaft
        wind, hit = (12, 18) if heavy else (9, 14)
        t = rig.arm_weapon([(0, "idle"), (4, "ready"), (wind, "wind"), (hit, "hit"), (hit + 6, "follow"), (end, "idle")])
        t["hip"] = [(0, {}), (wind, {"x": 5}), (hit, {"x": -12 if heavy else -9}), (hit + 6, {"x": -10}), (end, {})]
        t["torso"] = [(0, {}), (wind, {"rotation": -6}), (hit, {"rotation": 14}), (end, {})]
        t["leg_f"] = [(0, {}), (hit, {"rotation": 30}), (end, {})]
        t["leg_b"] = [(0, {}), (hit, {"rotation": -22}), (end, {})]
        t["arm_b"] = [(0, {}), (hit, {"rotation": 85}), (end, {})]
    elif s == "stab":  # two quick stabs, one with each blade (a leaping one when heavy)
        wind, hit = 5, 9
        t = rig.arm_weapon([(0, "idle"), (wind, "wind"), (hit, "hit"), (14, "ready"), (end, "idle")])
        second = 20 if heavy else 19
        t["arm_b"] = [(0, {}), (second - 4, {"rotation": 40}), (second, {"rotation": 100}), (second + 5, {"rotation": 60}), (end, {})]
        if rig.has("offhand"):
            t["offhand"] = [(0, {}), (second - 4, {"rotation": 120}), (second, {"rotation": 170}), (second + 5, {"rotation": 150}),
                            (end, {})]
        t["torso"] = [(0, {}), (9, {"rotation": 14}), (second, {"rotation": 8}), (end, {})]
        hop = {"y": 14} if heavy else {"y": 1}
        t["hip"] = [(0, {}), (9, dict(hop, x=-8)), (second, {"x": -12}), (end, {})]
        t["leg_f"] = [(0, {}), (9, {"rotation": 28}), (second, {"rotation": 18}), (end, {})]
        t["leg_b"] = [(0, {}), (9, {"rotation": -30}), (end, {})]
    elif s == "claw":  # both claws rake, the head snaps forward, the wings spread
        wind, hit = 9, 14
        t = rig.arm_weapon([(0, "idle"), (wind, "wind"), (hit, "hit"), (18, "follow"), (end, "idle")])
        t["arm_b"] = [(0, {}), (12, {"rotation": -50}), (18, {"rotation": 105}), (24, {"rotation": 60}), (end, {})]
        t["head"] = [(0, {}), (9, {"rotation": -14}), (16, {"rotation": 16, "x": -3}), (end, {})]
        t["torso"] = [(0, {}), (9, {"rotation": -8}), (16, {"rotation": 14}), (end, {})]
        t["hip"] = [(0, {}), (9, {"x": 3}), (16, {"x": -10, "y": 4 if heavy else 0}), (end, {})]
        rig.flap(t, [10, 18, 26], amount=-45)
    else:  # slash: a fast diagonal cut with a twist of the body
        wind, hit = (12, 17) if heavy else (8, 13)
        t = rig.arm_weapon([(0, "idle"), (wind, "wind"), (hit, "hit"), (hit + 5, "follow"), (end, "idle")])
        t["torso"] = [(0, {}), (wind, {"rotation": -12}), (hit, {"rotation": 16}), (end, {})]
        t["hip"] = [(0, {}), (wind, {"x": 2}), (hit, {"x": -9}), (end, {})]
        t["leg_f"] = [(0, {}), (hit, {"rotation": 24}), (end, {})]
        t["head"] = [(0, {}), (hit, {"rotation": 8}), (end, {})]
        if rig.has("offhand"):  # the shield swings aside and back
            t["arm_b"] = [(0, {}), (wind, {"rotation": 35}), (hit, {"rotation": -20}), (end, {})]
    return anticipate(rig, t, wind, hit, end)


def attack1(rig):
    if rig.ranged and rig.style == "bow":
        t, events = attack_bow(rig)
    elif rig.ranged and rig.style == "crossbow":
        t, events = attack_crossbow(rig)
    elif rig.style == "staff":
        t, events = attack_staff(rig, heavy=True), []
        if rig.ranged:
            events = [{"name": rig.ranged, "bone": "weapon", "frame": SHOT_FRAME}]
    else:
        t, events = attack_melee(rig, heavy=True), []
    return movement("attack1", 36, False, 0, t, events)


def attack2(rig):
    if rig.style == "staff":
        t = attack_staff(rig, heavy=False)
    elif rig.style in ("bow", "crossbow"):  # at close range the bow or stock is swung
        t = rig.arm_weapon([(0, "idle"), (9, "ready"), (15, "follow"), (30, "idle")])
        t["torso"] = [(0, {}), (9, {"rotation": -8}), (15, {"rotation": 12}), (30, {})]
        t["hip"] = [(0, {}), (15, {"x": -6}), (30, {})]
        t["leg_f"] = [(0, {}), (15, {"rotation": 20}), (30, {})]
        anticipate(rig, t, 9, 15, 30)
    else:
        t = attack_melee(rig, heavy=False)
    return movement("attack2", 30, False, 0, t)


# --- walking, dying, jumping ---------------------------------------------------------

# The walk's eight poses, one every four frames, as fractions of the stride, the swing and the
# bounce: contact, down, passing, up, then the same on the other foot. The body is lowest just
# after a foot lands and highest as the free leg passes under it.
STEP_FRAMES = 4
LEG_SWING = (1.0, 0.7, 0.05, -0.6, -1.0, -0.7, -0.05, 0.6)
BODY_RISE = (0.1, -0.6, 0.5, 1.0, 0.1, -0.6, 0.5, 1.0)
BODY_LEAN = (1.0, 2.0, 0.5, -0.5, 1.0, 2.0, 0.5, -0.5)


def walk_cycle(values):
    """Keys of one 8-pose walk over 32 frames, the last pose closing the loop."""
    keys = [(i * STEP_FRAMES, v) for i, v in enumerate(values)]
    return keys + [(len(values) * STEP_FRAMES, values[0])]


def other_foot(values):
    half = len(values) // 2
    return tuple(values[half:]) + tuple(values[:half])


def run(rig):
    g = rig.gait
    s, a, b = g["stride"], g["arms"], g["bounce"]
    front = LEG_SWING
    back = other_foot(LEG_SWING)
    t = {"leg_f": walk_cycle([{"rotation": s * v} for v in front]),
         "leg_b": walk_cycle([{"rotation": s * v} for v in back]),
         # each arm swings against the leg on its side; the weapon arm less, it carries the weapon
         "arm_b": walk_cycle([{"rotation": a * v} for v in front]),
         "arm_f": walk_cycle([{"rotation": a * 0.5 * v} for v in back]),
         "hip": walk_cycle([{"y": b * v} for v in BODY_RISE]),
         "torso": walk_cycle([{"rotation": g["lean"] + v} for v in BODY_LEAN]),
         "head": walk_cycle([{"rotation": -g["lean"] * 0.5 - v * 1.5} for v in BODY_LEAN])}
    if rig.has("weapon"):  # the weapon lags the arm a little
        t["weapon"] = walk_cycle([{"rotation": -4 * v} for v in other_foot(BODY_LEAN)])
    rig.flap(t, [8, 16, 24], amount=-34)
    if rig.has("cape"):
        t["cape"] = walk_cycle([{"rotation": -22 - 6 * v} for v in BODY_RISE])
    if rig.has("tail"):
        t["tail"] = walk_cycle([{"rotation": 8 * v} for v in front])
    return movement("run", 32, True, 0, rig.glow(t, 32))


def fk(rig, finals, name):
    """World matrix and rotation of a bone in a pose given as {bone: final key values}."""
    chain = []
    b = rig.bones[name]
    while b is not None:
        chain.append(b)
        b = rig.bones.get(b.get("parent"))
    m, rot = (1.0, 0.0, 0.0, 0.0, 1.0, 0.0), 0.0
    for bone in reversed(chain):
        k = finals.get(bone["name"], {})
        r = bone.get("rotation", 0) + k.get("rotation", 0)
        rot += r
        m = mat_mul(m, local_matrix(bone["x"] + k.get("x", 0), bone["y"] + k.get("y", 0), r,
                                    bone.get("scaleX", 1), bone.get("scaleY", 1)))
    return m, rot


def mat_mul(a, b):
    return (a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
            a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5])


def local_matrix(x, y, rot_deg, sx, sy):
    r = -math.radians(rot_deg)  # y up, clockwise degrees
    c, s = math.cos(r), math.sin(r)
    return (c * sx, -s * sy, x, s * sx, c * sy, y)


def dropped(rig, finals, name, ground_x, ground_y, rotation):
    """The key that lays a bone (weapon, shield) at a point of the ground with a world rotation,
    its parent posed as in `finals`."""
    bone = rig.bones[name]
    parent, parent_rot = fk(rig, finals, bone["parent"])
    a, b, tx, c, d, ty = parent
    det = a * d - b * c
    px, py = ground_x - tx, ground_y - ty
    lx, ly = (d * px - b * py) / det, (-c * px + a * py) / det
    return {"x": lx - bone["x"], "y": ly - bone["y"], "rotation": rotation - parent_rot - bone.get("rotation", 0)}


def death(rig):
    fall = FALL.get(rig.look.stem, "backward")
    hip_y = rig.bones["hip"]["y"]
    if fall == "forward":
        body = {"hip": {"y": -hip_y + 9, "x": -16, "rotation": 80}, "head": {"rotation": 10}, "arm_f": {"rotation": 70},
                "arm_b": {"rotation": 95}, "leg_f": {"rotation": -10}}
        mid = {"hip": {"y": 4, "x": -4, "rotation": 12}}
        side = 1
    elif fall == "crumple":  # the knees give, then the body tips over
        body = {"hip": {"y": -hip_y + 8, "x": 14, "rotation": -76}, "head": {"rotation": -20}, "arm_f": {"rotation": -40},
                "arm_b": {"rotation": -70}, "leg_f": {"rotation": 40}, "leg_b": {"rotation": 30}}
        mid = {"hip": {"y": -hip_y * 0.45}, "leg_f": {"rotation": 60}, "leg_b": {"rotation": 50}}
        side = -1
    elif fall == "slump":  # the beast sinks onto its side, the wings folding over
        body = {"hip": {"y": -hip_y + 10, "x": 10, "rotation": -70}, "head": {"rotation": 25}, "arm_f": {"rotation": -30},
                "arm_b": {"rotation": -50}, "leg_f": {"rotation": 30}}
        mid = {"hip": {"y": -hip_y * 0.3, "rotation": -10}}
        side = -1
    else:
        body = {"hip": {"y": -hip_y + 8, "x": 18, "rotation": -82}, "head": {"rotation": -15}, "arm_f": {"rotation": -15},
                "arm_b": {"rotation": -30}, "leg_f": {"rotation": 20}}
        mid = {"hip": {"y": 6, "x": 4}}
        side = -1
    t = {}
    for name, final in body.items():
        t[name] = [(0, {})] + ([(10, mid[name])] if name in mid else []) + [(30, final)]
    if rig.has("wing"):
        t["wing"] = [(0, {}), (12, {"rotation": -40}), (30, {"rotation": 30})]
    if rig.has("tail"):
        t["tail"] = [(0, {}), (30, {"rotation": -25})]
    # the gear leaves the hands and lands on the ground beside the body
    finals = {n: v for n, v in body.items()}
    for name, x, rot in (("weapon", 30 * side, 90 * side), ("offhand", 12 * side, 75 * side)):
        worn = rig.bones.get(name, {}).get("parent") == "torso" or (name == "weapon" and rig.style == "claw")
        if rig.has(name) and not worn:
            land = dropped(rig, finals, name, x, 4, rot)
            bounce = dict(land, rotation=land["rotation"] + 10 * side, y=land["y"])
            t[name] = [(0, {}), (12, {"rotation": 20 * side}), (32, land), (35, bounce), (38, land)]
    if rig.has("cape"):
        t["cape"] = [(0, {}), (30, {"rotation": 20 * side})]
    if rig.has("aura"):
        t["aura"] = [(0, {}), (30, {"opacity": 0})]
    return movement("death", 40, False, 2, t)


def jump(rig):
    g = rig.gait
    tuck = 45 if g is GAIT["light"] else 30 if g is GAIT["normal"] else 18
    height = 34 * (1.2 if g is GAIT["light"] else 1.0 if g is GAIT["normal"] else 0.75)
    t = {"hip": [(0, {}), (6, {"y": -5}), (16, {"y": height}), (26, {}), (28, {"y": -3}), (30, {})],
         "leg_f": [(0, {}), (6, {"rotation": 20}), (16, {"rotation": tuck + 10}), (26, {}), (30, {})],
         "leg_b": [(0, {}), (6, {"rotation": -10}), (16, {"rotation": tuck}), (26, {}), (30, {})],
         "arm_b": [(0, {}), (6, {"rotation": 20}), (16, {"rotation": -70}), (30, {})],
         "torso": [(0, {}), (6, {"rotation": 10, "scaleY": 0.94}), (16, {"rotation": -4, "scaleY": 1.04}), (26, {"scaleY": 0.95}),
                   (30, {})]}
    rig.flap(t, [8, 16], amount=-50)
    if rig.has("cape"):
        t["cape"] = [(0, {}), (16, {"rotation": -35}), (30, {})]
    return movement("jump", 30, False, 3, t)


def unit_movements(look, bones, ranged_event):
    rig = Rig(look, bones, ranged_event)
    moves = [load1(rig), load2(rig), load3(rig), attack1(rig), attack2(rig), run(rig), death(rig), jump(rig)]
    if rig.has("spark"):  # the flash shows only while a spell is cast
        for m in moves:
            if not any(t["name"] == "spark" for t in m["bones"]):
                m["bones"] = sorted(m["bones"] + [{"name": "spark", "frames": [key(0, display=-1)]}], key=lambda t: t["name"])
    return moves
