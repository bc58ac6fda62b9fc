#!/usr/bin/python3
"""Contact sheets of the built art: every unit animation (a few frames of each
movement), every portrait, the gods, the campaign map and a battle at 1:1 composed from
the shipped animations, as PNG pages, so the whole set can be looked over at once.

usage: contact.py ASSET_DIR OUT_DIR
"""

import json
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageOps

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "art"))
import catalog  # noqa: E402

ROAD = (79, 48, 35, 200)


def read_plist(path):
    """Frame name -> rectangle of a sheet we wrote (the plist subset of sprite-sheet.md)."""
    root = ET.parse(path).getroot()
    top = list(root.find("dict"))
    frames = top[top.index([e for e in top if e.tag == "key" and e.text == "frames"][0]) + 1]
    out = {}
    items = list(frames)
    for key, val in zip(items[0::2], items[1::2]):
        d = list(val)
        rect = d[[e.text for e in d].index("frame") + 1].text
        x, y, w, h = map(int, re.findall(r"-?\d+", rect))
        out[key.text] = (x, y, w, h)
    return out


class Frames:
    """Sprite frames of the sheets an export names, cut out of their atlases."""

    def __init__(self, asset_dir):
        self.dir = asset_dir
        self.frames = {}

    def add_sheet(self, sheet):
        atlas = Image.open(os.path.join(self.dir, catalog.sheet_atlas(sheet))).convert("RGBA")
        for name, (x, y, w, h) in read_plist(os.path.join(self.dir, sheet)).items():
            self.frames[name] = atlas.crop((x, y, x + w, y + h))

    def picture(self, display):
        if "frame" in display:
            return self.frames[display["frame"]]
        return Image.open(os.path.join(self.dir, display["file"])).convert("RGBA")


def ease(t, code):
    if code == -1:
        return 0.0
    if code == 1:
        return 1 - math.cos(t * math.pi / 2)
    if code == 2:
        return math.sin(t * math.pi / 2)
    if code == 3:
        return -0.5 * (math.cos(math.pi * t) - 1)
    if code == 4:
        return t * t
    if code == 5:
        return t * (2 - t)
    if code == 6:
        return 2 * t * t if t < 0.5 else -1 + (4 - 2 * t) * t
    return t


def track_values(track, frame, default_easing):
    keys = track["frames"]
    prev = keys[0]
    for k in keys[1:]:
        if k["frame"] > frame:
            t = (frame - prev["frame"]) / float(k["frame"] - prev["frame"])
            t = ease(t, prev.get("tweenEasing", default_easing))
            val = {}
            for name, dflt in (("x", 0), ("y", 0), ("rotation", 0), ("scaleX", 1), ("scaleY", 1), ("opacity", 255)):
                a, b = prev.get(name, dflt), k.get(name, dflt)
                val[name] = a + (b - a) * t
            val["display"] = prev.get("display", 0)
            return val
        prev = k
    val = {n: prev.get(n, d) for n, d in (("x", 0), ("y", 0), ("rotation", 0), ("scaleX", 1), ("scaleY", 1), ("opacity", 255))}
    val["display"] = prev.get("display", 0)
    return val


def mat_mul(a, b):
    return (a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
            a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5])


def local_matrix(x, y, rot_deg, sx, sy):
    # y up, rotation clockwise
    r = -math.radians(rot_deg)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, -s * sy, x, s * sx, c * sy, y)


def pose(armature, movement, frame, frames, size=(200, 200), origin=(100, 170), scale=1.0):
    """Draws one frame of a movement; the armature's origin sits at `origin` (pixels)."""
    tracks = {t["name"]: t for t in (movement or {}).get("bones", [])}
    world = {}
    items = []
    for order, bone in enumerate(armature["bones"]):
        val = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 255, "display": 0}
        if bone["name"] in tracks:
            val = track_values(tracks[bone["name"]], frame, movement.get("tweenEasing", 0))
        m = local_matrix(bone.get("x", 0) + val["x"], bone.get("y", 0) + val["y"],
                         bone.get("rotation", 0) + val["rotation"],
                         bone.get("scaleX", 1) * val["scaleX"], bone.get("scaleY", 1) * val["scaleY"])
        parent = world.get(bone.get("parent"))
        alpha = val["opacity"] / 255.0 * (parent[1] if parent else 1.0)
        world[bone["name"]] = (mat_mul(parent[0], m) if parent else m, alpha)
        d = val["display"]
        if 0 <= d < len(bone.get("displays", [])):
            items.append((bone.get("z", 0), order, bone, d))
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    for _, _, bone, d in sorted(items, key=lambda i: (i[0], i[1])):
        disp = bone["displays"][d]
        pic = frames.picture(disp)
        ax, ay = disp.get("anchor", [0.5, 0.5])
        ox, oy = disp.get("offset", [0, 0])
        m, alpha = world[bone["name"]]
        # picture pixel (u, v) -> bone space (ox + u - ax*w, oy + (h - v) - ay*h) -> world -> canvas
        w, h = pic.size
        to_bone = (1, 0, ox - ax * w, 0, -1, oy + h - ay * h)
        full = mat_mul(m, to_bone)
        to_canvas = (scale, 0, origin[0], 0, -scale, origin[1])
        f = mat_mul(to_canvas, full)
        det = f[0] * f[4] - f[1] * f[3]
        if abs(det) < 1e-9:
            continue
        inv = (f[4] / det, -f[1] / det, (f[1] * f[5] - f[4] * f[2]) / det,
               -f[3] / det, f[0] / det, (f[3] * f[2] - f[0] * f[5]) / det)
        if alpha < 1.0:
            a = pic.getchannel("A").point(lambda v: int(v * alpha))
            pic = pic.copy()
            pic.putalpha(a)
        layer = pic.transform(size, Image.AFFINE, inv, resample=Image.BILINEAR)
        canvas = Image.alpha_composite(canvas, layer)
    return canvas


def label(img, text, xy, fill=(20, 20, 20, 255)):
    ImageDraw.Draw(img).text(xy, text, fill=fill)


def export_page(asset_dir, exports, out_path, samples=4, cell=(120, 150), origin=(60, 125), scale=1.0):
    """One row per export: each movement at `samples` moments."""
    cw, ch = cell
    rows = []
    for path in exports:
        with open(os.path.join(asset_dir, path), encoding="utf-8") as f:
            data = json.load(f)
        frames = Frames(asset_dir)
        for sheet in data.get("sheets", []):
            frames.add_sheet(sheet)
        arm = data["armatures"][0]
        cells = []
        for mv in arm.get("movements", []):
            for k in range(samples):
                fr = int(round(k * (mv["duration"]) / float(samples)))
                pic = Image.new("RGBA", cell, (214, 222, 200, 255))
                pic.alpha_composite(pose(arm, mv, fr, frames, size=cell, origin=origin, scale=scale))
                label(pic, "%s %d" % (mv["name"], fr), (3, ch - 12))
                cells.append(pic)
        row = Image.new("RGBA", (160 + cw * len(cells), ch), (240, 236, 226, 255))
        label(row, arm["name"], (6, ch // 2))
        for i, pic in enumerate(cells):
            row.paste(pic, (160 + i * cw, 0))
        rows.append(row)
    page = Image.new("RGBA", (max(r.width for r in rows), (ch + 2) * len(rows)), (255, 255, 255, 255))
    for i, r in enumerate(rows):
        page.paste(r, (0, i * (ch + 2)))
    page.save(out_path)


def portraits_page(asset_dir, out_path):
    frames = Frames(asset_dir)
    frames.add_sheet("UI/head.plist")
    frames.add_sheet("UI/heroBound.plist")
    ids = sorted(catalog.hero_kinds())
    cols = len(catalog.PORTRAIT_VARIANTS)
    page = Image.new("RGBA", (140 + cols * 110, len(ids) * 110), (60, 50, 44, 255))
    for r, hid in enumerate(ids):
        label(page, "%d %s" % (hid, catalog.hero_kinds()[hid]), (6, r * 110 + 50), (255, 255, 255, 255))
        for c, v in enumerate(catalog.PORTRAIT_VARIANTS):
            x, y = 140 + c * 110, r * 110 + 6
            page.alpha_composite(frames.frames["head/head_%d_%d.png" % (hid, v)], (x + 6, y + 6))
            q = {0: 1, 4: 4, 5: 5}[v]
            page.alpha_composite(frames.frames["heroBound/bound_%d.png" % q], (x, y))
    page.save(out_path)


def map_page(asset_dir, out_path, scale=0.5):
    tmx = os.path.join(asset_dir, catalog.MAP_FILE)
    root = ET.parse(tmx).getroot()
    W, H = int(root.get("width")), int(root.get("height"))
    tw, th = int(root.get("tilewidth")), int(root.get("tileheight"))
    ts = root.find("tileset")
    cols = int(ts.get("columns"))
    tiles = Image.open(os.path.join(os.path.dirname(tmx), ts.find("image").get("source"))).convert("RGBA")
    img = Image.new("RGBA", (W * tw, H * th), (0, 0, 0, 255))
    for layer in root.findall("layer"):
        ids = [int(v) for v in layer.find("data").text.replace("\n", "").split(",")]
        for n, gid in enumerate(ids):
            if gid:
                t = gid - int(ts.get("firstgid"))
                tile = tiles.crop(((t % cols) * tw, (t // cols) * th, (t % cols + 1) * tw, (t // cols + 1) * th))
                img.alpha_composite(tile, ((n % W) * tw, (n // W) * th))
    groups = {g.get("name"): g for g in root.findall("objectgroup")}
    d = ImageDraw.Draw(img, "RGBA")
    for o in groups["line"]:
        ox, oy = float(o.get("x")), float(o.get("y"))
        pts = [tuple(map(float, p.split(","))) for p in o.find("polyline").get("points").split()]
        pts = [(ox + x, oy + y) for x, y in pts]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dx, dy = (x0 - x1) * 0.15, (y0 - y1) * 0.15
            d.line([(x0 - dx, y0 - dy), (x1 + dx, y1 + dy)], fill=ROAD, width=6)
    for o in groups["level2"]:
        props = {p.get("name"): p.get("value") for p in o.iter("property")}
        img_id = int(props["img_id"])
        pic_id = catalog.HOME_ID if img_id == 0 else 1000 + 10 * (img_id - 1)
        pic = Image.open(os.path.join(asset_dir, "Map/%d.png" % pic_id)).convert("RGBA")
        x, y = int(float(o.get("x"))), int(float(o.get("y")))
        img.alpha_composite(pic, (x, y + int(float(o.get("height"))) - pic.height))
        d.text((x + 30, y + int(float(o.get("height")))), props["level_id"], fill=(255, 255, 255, 255))
    for o in groups["sign1"]:
        x, y, h = float(o.get("x")), float(o.get("y")), float(o.get("height"))
        d.rectangle([x, y, x + float(o.get("width")), y + h], outline=(255, 60, 60, 255), width=2)
    img = img.resize((int(img.width * scale), int(img.height * scale)), Image.LANCZOS)
    screen = ImageDraw.Draw(img)
    screen.rectangle([0, img.height - 720 * scale, 960 * scale, img.height], outline=(255, 255, 0, 255), width=2)
    img.save(out_path)


def gods_page(asset_dir, out_path):
    """Both gods at full size and at the half size the battle scene shows them."""
    gods = [Image.open(os.path.join(asset_dir, "sence/god%d.png" % i)).convert("RGBA") for i in (0, 1)]
    w, h = gods[0].size
    page = Image.new("RGBA", (w * 3 + 40, h + 40), (60, 50, 44, 255))
    for i, god in enumerate(gods):
        page.alpha_composite(god, (10 + i * (w + 10), 10))
        half = god.resize((w // 2, h // 2), Image.LANCZOS)
        page.alpha_composite(half, (30 + 2 * (w + 10), 10 + i * (h // 2 + 10)))
    label(page, "sence/god0.png, sence/god1.png; right: at half size", (10, h + 20), (255, 255, 255, 255))
    page.save(out_path)


# The battle as the game lays it out: lanes from y 320 down in steps of 72 (y up, board
# coordinates), the player's columns on the left facing right, the enemy's on the right.
LANES_Y = [320 - 72 * k for k in range(5)]
FRONT_LANE_FEET = 690  # the picture row where the lowest lane's units stand
PLAYER_X, ENEMY_X = [130, 210, 290, 370], [830, 750, 670, 590]


def unit_pose(asset_dir, export, movement, frame):
    with open(os.path.join(asset_dir, export), encoding="utf-8") as f:
        data = json.load(f)
    frames = Frames(asset_dir)
    for sheet in data.get("sheets", []):
        frames.add_sheet(sheet)
    arm = data["armatures"][0]
    mv = next(m for m in arm["movements"] if m["name"] == movement)
    return pose(arm, mv, frame, frames, size=(200, 200), origin=(100, 170))


def battle_page(asset_dir, out_path, variant_human, variant_secret):
    """A 960 x 720 battle at 1:1: every kind of both races on the meadow, the humans on the
    player's side, in the poses of a fight (idle, aiming, striking, shooting, dying)."""
    page = Image.open(os.path.join(asset_dir, "UI/scene0.png")).convert("RGBA")
    shadow = Image.open(os.path.join(asset_dir, "Animation/shadow.png")).convert("RGBA")
    humans = [e for e in catalog.unit_exports() if e[0] == "human" and e[3] == variant_human]
    others = [e for e in catalog.unit_exports() if e[0] == "secret" and e[3] == variant_secret]
    poses = [("attack2", 13), ("load3", 6), ("attack1", 16), ("load1", 20), ("run", 8), ("attack1", 10), ("death", 24)]
    items = []
    for side, units, columns in (("player", humans, PLAYER_X), ("enemy", others, ENEMY_X)):
        for n, e in enumerate(units):
            lane, column = n % 5, 3 - n // 5 * 2 - (1 if catalog.RANGED_EVENT.get(e[1]) else 0)
            movement, frame = poses[(n + (side == "enemy") * 3) % len(poses)]
            if catalog.RANGED_EVENT.get(e[1]) and movement.startswith("attack2"):
                movement, frame = "attack1", 16
            y = FRONT_LANE_FEET - (LANES_Y[lane] - LANES_Y[-1])
            items.append((y, columns[column], side, e, movement, frame))
    for y, x, side, e, movement, frame in sorted(items):
        page.alpha_composite(shadow, (int(x - shadow.width / 2), int(y - shadow.height / 2)))
        pic = unit_pose(asset_dir, catalog.unit_export_path(*e), movement, frame)
        if side == "player":
            pic = ImageOps.mirror(pic)
        page.alpha_composite(pic, (int(x - 100), int(y - 170)))
        shot = catalog.RANGED_EVENT.get(e[1])
        if shot and movement == "attack1" and frame == 16:
            far = Image.open(os.path.join(asset_dir, "Animation/far/%s%d.png" % (shot, min(e[3], 5) if e[3] >= 4 else 0)))
            far = far.convert("RGBA")
            ahead = 90 if side == "player" else -90
            page.alpha_composite(far if side == "enemy" else ImageOps.mirror(far),
                                 (int(x + ahead - far.width / 2), int(y - 55 - far.height / 2)))
    label(page, "battle at 1:1: human variant %d (left), other race variant %d (right)" % (variant_human, variant_secret),
          (10, 10), (255, 255, 255, 255))
    page.save(out_path)


def main():
    asset_dir, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    map_page(asset_dir, os.path.join(out, "map.png"))
    portraits_page(asset_dir, os.path.join(out, "portraits.png"))
    units = [catalog.unit_export_path(*e) for e in catalog.unit_exports()]
    for race in ("human", "secret"):
        mine = [u for u in units if "/%s/" % race in u]
        export_page(asset_dir, mine, os.path.join(out, "units_%s.png" % race))
    export_page(asset_dir, sorted(catalog.EFFECT_ANIMATIONS), os.path.join(out, "effects.png"),
                cell=(240, 200), origin=(120, 110), scale=0.5)
    gods_page(asset_dir, os.path.join(out, "gods.png"))
    battle_page(asset_dir, os.path.join(out, "battle_q1.png"), 0, 0)
    battle_page(asset_dir, os.path.join(out, "battle_q5.png"), 5, 5)


if __name__ == "__main__":
    main()
