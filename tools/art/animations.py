"""Armature exports: the unit animations (body parts drawn per kind and variant, bones
and keyframes made here) and the effect animations of the interface.
"""

import json
import os

import atlas
import catalog
import figures
import effects

FPS = 60

# How each weapon is held: the front arm's idle, ready and strike angles and the
# weapon's own angle relative to the arm (clockwise degrees; the figure faces -x,
# so a positive angle swings a limb forward).
GRIPS = {
    "swing":    {"idle": (20, -70), "ready": (35, -60), "wind": (-130, -40), "hit": (75, -75)},
    "thrust":   {"idle": (15, -25), "ready": (70, -160), "wind": (40, -150), "hit": (95, -185)},
    "bow":      {"idle": (15, -60), "ready": (90, -90), "wind": (85, -90), "hit": (95, -90)},
    "crossbow": {"idle": (30, -50), "ready": (90, -90), "wind": (82, -84), "hit": (100, -95)},
    "staff":    {"idle": (12, -20), "ready": (60, -50), "wind": (-40, -10), "hit": (110, -90)},
    "claw":     {"idle": (25, 0), "ready": (50, 0), "wind": (-60, 0), "hit": (95, 0)},
}
STYLE = {"sword": "swing", "dagger": "swing", "hammer": "swing", "axe": "swing", "club": "swing",
         "pick": "swing", "spear": "thrust", "bow": "bow", "crossbow": "crossbow", "staff_orb": "staff",
         "staff_sun": "staff", "staff_skull": "staff", "claw": "claw"}


# --- unit armatures -----------------------------------------------------------

def unit_parts(look):
    """(part name, picture, anchor) of one kind in one variant."""
    parts = [("leg", *figures.leg(look)), ("arm", *figures.arm(look)), ("torso", *figures.torso(look)),
             ("head", *figures.head(look))]
    w = figures.weapon(look)
    if w:
        parts.append(("weapon", *w))
    o = figures.offhand(look)
    if o:
        parts.append(("offhand", *o))
    if look.kind.get("wings"):
        parts.append(("wing", *figures.wing(look)))
    if look.kind.get("tail"):
        parts.append(("tail", *figures.tail(look)))
    if look.grand and not look.kind.get("wings"):
        parts.append(("cape", *figures.cape(look)))
    if look.royal:
        parts.append(("aura", *figures.aura(look)))
    return parts


def bone(name, parent, x, y, z, frame=None, anchor=None, rotation=0, scale_x=1):
    b = {"name": name, "x": round(x, 2), "y": round(y, 2), "z": z}
    if parent:
        b["parent"] = parent
    if rotation:
        b["rotation"] = rotation
    if scale_x != 1:
        b["scaleX"] = scale_x
    b["displays"] = [{"frame": frame, "anchor": list(anchor)}] if frame else []
    return b


def unit_bones(stem_v, look, parts):
    pics = {n: (p, a) for n, p, a in parts}
    fr = lambda n: "%s/%s.png" % (stem_v, n)
    leg_pic, leg_anchor = pics["leg"]
    hip_y = leg_pic.height * leg_anchor[1] - 1
    tw, th = (v * figures.ZOOM for v in look.size(26, 32))
    arm_pic, arm_anchor = pics["arm"]
    hand = arm_pic.height * arm_anchor[1] - arm_pic.width * 0.5
    style = GRIPS[STYLE[look.kind["weapon"]]]
    kind = look.kind
    bones = []
    if "aura" in pics:
        bones.append(bone("aura", None, 0, 2, 0, fr("aura"), pics["aura"][1]))
    bones.append(bone("hip", None, 0, hip_y, 0))
    if "tail" in pics:
        bones.append(bone("tail", "hip", tw * 0.35, 6, 1, fr("tail"), pics["tail"][1]))
    bones.append(bone("leg_b", "hip", 4 * look.bw * figures.ZOOM, 0, 4, fr("leg"), leg_anchor))
    bones.append(bone("leg_f", "hip", -4 * look.bw * figures.ZOOM, 0, 6, fr("leg"), leg_anchor))
    bones.append(bone("torso", "hip", 0, 0, 7, fr("torso"), pics["torso"][1]))
    if "cape" in pics:
        bones.append(bone("cape", "torso", 2, th - 2, 2, fr("cape"), pics["cape"][1]))
    if "wing" in pics:
        bones.append(bone("wing", "torso", tw * 0.15, th * 0.8, 1, fr("wing"), pics["wing"][1], rotation=-10, scale_x=-1))
    bones.append(bone("head", "torso", -1, th + 1, 9, fr("head"), pics["head"][1]))
    bones.append(bone("arm_b", "torso", tw * 0.22, th - 4, 3, fr("arm"), arm_anchor, rotation=-10))
    if "offhand" in pics:
        z = 2 if kind["offhand"] == "quiver" else 11
        parent, x, y = ("torso", tw * 0.35, th * 0.5) if kind["offhand"] == "quiver" else ("arm_b", 0, -hand)
        bones.append(bone("offhand", parent, x, y, z, fr("offhand"), pics["offhand"][1],
                          rotation=-20 if kind["offhand"] == "quiver" else 10))
    idle_arm, idle_weapon = style["idle"]
    bones.append(bone("arm_f", "torso", -tw * 0.22, th - 4, 12, fr("arm"), arm_anchor, rotation=idle_arm))
    if "weapon" in pics:
        flip = -1 if kind["weapon"] == "bow" else 1
        bones.append(bone("weapon", "arm_f", 0, -hand, 10, fr("weapon"), pics["weapon"][1],
                          rotation=idle_weapon, scale_x=flip))
    return bones


def key(frame, easing=None, **vals):
    k = {"frame": frame}
    for name, v in vals.items():
        k[name] = round(v, 2) if isinstance(v, float) else v
    if easing is not None:
        k["tweenEasing"] = easing
    return k


def tracks(table):
    """{bone: [(frame, {values})]} -> movement bone tracks (bones without keys left out)."""
    out = []
    for name in sorted(table):
        out.append({"name": name, "frames": [key(f, **v) for f, v in table[name]]})
    return out


def rel(grip, pose, part):
    """Rotation of the arm or weapon for a pose, relative to its idle bind rotation."""
    i = 0 if part == "arm_f" else 1
    return grip[pose][i] - grip["idle"][i]


def unit_movements(look, bones, ranged_event):
    names = {b["name"] for b in bones}
    grip = GRIPS[STYLE[look.kind["weapon"]]]
    has_weapon = "weapon" in names
    aura = "aura" in names

    def arm_weapon(seq):
        t = {"arm_f": [(f, {"rotation": rel(grip, p, "arm_f")}) for f, p in seq]}
        if has_weapon:
            t["weapon"] = [(f, {"rotation": rel(grip, p, "weapon")}) for f, p in seq]
        return t

    def glow(t, duration):
        if aura:
            t["aura"] = [(0, {"opacity": 150, "scaleX": 0.9}), (duration // 2, {"opacity": 255, "scaleX": 1.1}),
                         (duration, {"opacity": 150, "scaleX": 0.9})]
        return t

    mv = []
    # idle: breathing
    t = {"hip": [(0, {}), (30, {"y": -1.5}), (60, {})],
         "head": [(0, {}), (30, {"rotation": -3}), (60, {})],
         "arm_b": [(0, {}), (30, {"rotation": 4}), (60, {})]}
    t.update({"arm_f": [(0, {}), (30, {"rotation": -4}), (60, {})]})
    if "wing" in names:
        t["wing"] = [(0, {}), (30, {"rotation": -12}), (60, {})]
    mv.append({"name": "load1", "duration": 60, "loop": True, "tweenEasing": 3, "bones": tracks(glow(t, 60))})
    # idle: looking around and shifting the weapon
    t = {"head": [(0, {}), (25, {"rotation": 8}), (55, {"rotation": -6}), (90, {})],
         "hip": [(0, {}), (45, {"y": -2}), (90, {})],
         "torso": [(0, {}), (45, {"rotation": -3}), (90, {})]}
    if has_weapon:
        t["weapon"] = [(0, {}), (30, {"rotation": 18}), (60, {"rotation": -8}), (90, {})]
    mv.append({"name": "load2", "duration": 90, "loop": True, "tweenEasing": 3, "bones": tracks(glow(t, 90))})
    # ready stance, held while a ranged unit waits between shots
    t = arm_weapon([(0, "ready"), (12, "ready"), (24, "ready")])
    t["arm_f"][1] = (12, {"rotation": rel(grip, "ready", "arm_f") + 3})
    t["torso"] = [(0, {"rotation": 4}), (12, {"rotation": 5}), (24, {"rotation": 4})]
    t["leg_f"] = [(0, {"rotation": 12}), (24, {"rotation": 12})]
    t["leg_b"] = [(0, {"rotation": -10}), (24, {"rotation": -10})]
    mv.append({"name": "load3", "duration": 24, "loop": True, "tweenEasing": 3, "bones": tracks(glow(t, 24))})
    # attack1: a ranged shot (released by the frame event) or, for fighters, a heavy blow
    if ranged_event:
        t = arm_weapon([(0, "ready"), (12, "wind"), (16, "hit"), (36, "ready")])
        t["arm_b"] = [(0, {"rotation": 60}), (12, {"rotation": 45, "x": 6}), (16, {"rotation": 70}), (36, {"rotation": 60})]
        t["torso"] = [(0, {"rotation": 4}), (12, {"rotation": -3}), (16, {"rotation": 8}), (36, {"rotation": 4})]
        events = [{"name": ranged_event, "bone": "weapon", "frame": 16}]
    else:
        t = arm_weapon([(0, "idle"), (14, "wind"), (20, "hit"), (36, "idle")])
        t["torso"] = [(0, {}), (14, {"rotation": -10}), (20, {"rotation": 14}), (36, {})]
        t["hip"] = [(0, {}), (14, {"y": 2}), (20, {"x": -8, "y": -2}), (36, {})]
        events = []
    mv.append({"name": "attack1", "duration": 36, "loop": False, "tweenEasing": 0, "bones": tracks(t), "events": events})
    # attack2: the close-combat swing
    t = arm_weapon([(0, "idle"), (9, "wind"), (15, "hit"), (30, "idle")])
    t["torso"] = [(0, {}), (9, {"rotation": -8}), (15, {"rotation": 12}), (30, {})]
    t["hip"] = [(0, {}), (15, {"x": -6}), (30, {})]
    t["leg_f"] = [(0, {}), (15, {"rotation": 20}), (30, {})]
    t["head"] = [(0, {}), (15, {"rotation": 6}), (30, {})]
    mv.append({"name": "attack2", "duration": 30, "loop": False, "tweenEasing": 0, "bones": tracks(t)})
    # run
    t = {"leg_f": [(0, {"rotation": 30}), (16, {"rotation": -28}), (32, {"rotation": 30})],
         "leg_b": [(0, {"rotation": -28}), (16, {"rotation": 30}), (32, {"rotation": -28})],
         "arm_b": [(0, {"rotation": 25}), (16, {"rotation": -25}), (32, {"rotation": 25})],
         "arm_f": [(0, {"rotation": -15}), (16, {"rotation": 15}), (32, {"rotation": -15})],
         "hip": [(0, {}), (8, {"y": 3}), (16, {}), (24, {"y": 3}), (32, {})],
         "torso": [(0, {"rotation": 8}), (32, {"rotation": 8})]}
    if "wing" in names:
        t["wing"] = [(0, {}), (8, {"rotation": -30}), (16, {}), (24, {"rotation": -30}), (32, {})]
    if "cape" in names:
        t["cape"] = [(0, {"rotation": -20}), (16, {"rotation": -28}), (32, {"rotation": -20})]
    mv.append({"name": "run", "duration": 32, "loop": True, "tweenEasing": 3, "bones": tracks(glow(t, 32))})
    # death: knocked over backwards
    t = {"hip": [(0, {}), (10, {"y": 6, "x": 4}), (30, {"y": -hip_y_of(bones) + 8, "x": 18, "rotation": -82})],
         "head": [(0, {}), (30, {"rotation": -15})],
         "arm_f": [(0, {}), (30, {"rotation": -60})],
         "arm_b": [(0, {}), (30, {"rotation": -80})],
         "leg_f": [(0, {}), (30, {"rotation": 20})]}
    if aura:
        t["aura"] = [(0, {}), (30, {"opacity": 0})]
    mv.append({"name": "death", "duration": 40, "loop": False, "tweenEasing": 2, "bones": tracks(t)})
    # jump
    t = {"hip": [(0, {}), (6, {"y": -4}), (16, {"y": 34}), (26, {}), (30, {})],
         "leg_f": [(0, {}), (6, {"rotation": 20}), (16, {"rotation": 45}), (26, {}), (30, {})],
         "leg_b": [(0, {}), (6, {"rotation": -10}), (16, {"rotation": 30}), (26, {}), (30, {})],
         "arm_b": [(0, {}), (16, {"rotation": -60}), (30, {})]}
    mv.append({"name": "jump", "duration": 30, "loop": False, "tweenEasing": 3, "bones": tracks(t)})
    return mv


def hip_y_of(bones):
    return next(b["y"] for b in bones if b["name"] == "hip")


def write_json(out, path, data):
    full = os.path.join(out, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")
    os.replace(full + ".tmp", full)


def make_unit(item):
    out, (race, folder, stem, variant) = item
    look = figures.Look(stem, variant)
    stem_v = "%s%d" % (stem, variant)
    parts = unit_parts(look)
    sheet = catalog.unit_sheet_path(race, folder, stem, variant)
    atlas.write_sheet(out, sheet, [("%s/%s.png" % (stem_v, n), p) for n, p, _ in parts])
    bones = unit_bones(stem_v, look, parts)
    movements = unit_movements(look, bones, catalog.RANGED_EVENT.get(folder))
    write_json(out, catalog.unit_export_path(race, folder, stem, variant),
               {"version": 1, "frameRate": FPS, "sheets": [sheet],
                "armatures": [{"name": stem_v, "bones": bones, "movements": movements}]})
    return stem_v


def make_effect(item):
    out, path = item
    name, movements = catalog.EFFECT_ANIMATIONS[path]
    sheet = catalog.effect_sheet_path(path)
    pictures, bones, moves = effects.build(name, "%s/" % name)
    assert [m["name"] for m in moves] == movements, name
    atlas.write_sheet(out, sheet, pictures)
    write_json(out, path, {"version": 1, "frameRate": FPS, "sheets": [sheet],
                           "armatures": [{"name": name, "bones": bones, "movements": moves}]})
    return name


def _make(item):
    return make_unit(item[1:]) if item[0] == "unit" else make_effect(item[1:])


def make_all(out, jobs, run_pool):
    items = [("unit", out, e) for e in catalog.unit_exports()]
    items += [("effect", out, p) for p in sorted(catalog.EFFECT_ANIMATIONS)]
    run_pool(_make, items, jobs)
