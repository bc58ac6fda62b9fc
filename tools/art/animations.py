"""Armature exports: the unit animations (body parts drawn per kind and variant, bones
and keyframes made here) and the effect animations of the interface.
"""

import json
import os

import atlas
import catalog
import figures
import effects
import motion

FPS = 60


# --- unit armatures -----------------------------------------------------------

def unit_parts(look):
    """(part name, picture, anchor) of one kind in one variant."""
    parts = [("leg", *figures.leg(look)), ("arm", *figures.arm(look)), ("torso", *figures.torso(look)),
             ("head", *figures.head(look))]
    w = figures.weapon(look)
    if w:
        parts.append(("weapon", *w))
        empty = figures.unloaded_weapon(look)
        if empty:
            parts.append(("weapon_empty", *empty))
        if motion.style_of(look) == "staff":
            parts.append(("spark", *figures.spark(look)))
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
    hand = figures.hand_reach(look)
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
    idle_arm, idle_weapon = motion.grip_pose(look, "idle")
    bones.append(bone("arm_f", "torso", -tw * 0.22, th - 4, 12, fr("arm"), arm_anchor, rotation=idle_arm))
    if "weapon" in pics:
        flip = -1 if kind["weapon"] == "bow" else 1
        weapon = bone("weapon", "arm_f", 0, -hand, 10, fr("weapon"), pics["weapon"][1], rotation=idle_weapon, scale_x=flip)
        if "weapon_empty" in pics:  # shown from the shot until the next arrow or bolt is loaded
            weapon["displays"].append({"frame": fr("weapon_empty"), "anchor": list(pics["weapon_empty"][1])})
        bones.append(weapon)
        if "spark" in pics:
            head = figures.staff_head(look, *pics["weapon"])
            bones.append(bone("spark", "weapon", 0, head, 13, fr("spark"), pics["spark"][1]))
    return bones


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
    movements = motion.unit_movements(look, bones, catalog.RANGED_EVENT.get(folder))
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
