"""Builds the campaign map: a terrain tileset and Map/map.tmx with the cities, signs and roads.

The ground layer is marching squares over a land/sea field sampled at tile corners,
so coasts are smooth; a decor layer scatters forests, hills and mountains away
from the cities and their roads.
"""

import math
import os
import random
from xml.sax.saxutils import quoteattr

from PIL import Image

import catalog
import draw
import shapes
from draw import Canvas, rgb, shade, mix

CAMPAIGN = catalog.load_json("map", "campaign.json")
T = CAMPAIGN["tile"]
COLS = 8

WATER_DEEP, WATER, SAND, GRASS = rgb("#3d78b8"), rgb("#5d9ad0"), rgb("#e6d49a"), rgb("#7cb65a")
ASH = rgb("#6e625c")
DECOR = ["forest0", "forest1", "pines0", "pines1", "hill", "mountain0", "mountain1", "peak", "rocks", "field",
         "deadwood", "spikes", "ashpeak"]
GRASS_VARIANTS = 4
WATER_VARIANTS = 2
# The tiles in tileset order: coast shapes by corner mask, grass, water, the edges of the
# ash lands by corner mask, then the decor.
TILE_NAMES = (["coast%d" % m for m in range(16)] + ["grass%d" % k for k in range(GRASS_VARIANTS)]
              + ["water%d" % k for k in range(WATER_VARIANTS)] + ["ash%d" % m for m in range(16)] + DECOR)
TILE = {name: i for i, name in enumerate(TILE_NAMES)}


def _smooth_noise(x, y):
    """Noise that fades to zero at the tile border, so neighbouring tiles always meet."""
    return math.sin(x * 0.55 + y * 0.31) * math.sin(x * 0.21 - y * 0.47) * math.sin(math.pi * x / T) * math.sin(math.pi * y / T)


def corner_field(mask, n, ss):
    """Values 0..1 over a tile, blended from its corners (TL, TR, BR, BL in bits 8, 4, 2, 1)."""
    tl, tr, br, bl = [(mask >> b) & 1 for b in (3, 2, 1, 0)]
    for j in range(n):
        for i in range(n):
            u, v = (i + 0.5) / n, (j + 0.5) / n
            val = (tl * (1 - u) * (1 - v) + tr * u * (1 - v) + br * u * v + bl * (1 - u) * v)
            yield i, j, val * val * (3 - 2 * val) + 0.12 * _smooth_noise(i / ss, j / ss)


def ash_tile(mask):
    """Grass giving way to the ash lands where the corner bits are set."""
    ss = 2
    n = T * ss
    img = Image.new("RGBA", (n, n))
    px = img.load()
    for i, j, val in corner_field(mask, n, ss):
        if val < 0.46:
            px[i, j] = GRASS
        elif val < 0.52:
            px[i, j] = mix(GRASS, ASH, 0.45)
        else:
            speck = (i * 7 + j * 13) % 23 == 0
            px[i, j] = shade(ASH, -0.2) if speck else ASH
    return img.resize((T, T), Image.LANCZOS)


def coast_tile(mask):
    """Corners TL, TR, BR, BL in bits 8, 4, 2, 1; a set bit is land."""
    ss = 2
    n = T * ss
    img = Image.new("RGBA", (n, n))
    px = img.load()
    for i, j, val in corner_field(mask, n, ss):
        if val < 0.40:
            col = mix(WATER_DEEP, WATER, min(1.0, val / 0.4 + 0.3))
        elif val < 0.44:
            col = shade(WATER, 0.35)
        elif val < 0.47:
            col = draw.OUTLINE
        elif val < 0.6:
            col = SAND
        elif val < 0.63:
            col = shade(GRASS, -0.2)
        else:
            col = GRASS
        px[i, j] = col
    return img.resize((T, T), Image.LANCZOS)


def grass_tile(k):
    c = Canvas(T, T, bg=GRASS)
    r = random.Random(100 + k)
    for _ in range(3 + k * 2):
        x, y = r.uniform(4, T - 4), r.uniform(4, T - 4)
        c.ellipse((x - 3, y - 1, x + 3, y + 1), shade(GRASS, -0.15), outline=None)
    if k == 1:
        for _ in range(3):
            shapes.flower(c, r.uniform(6, T - 6), r.uniform(10, T - 4), 0.6, r)
    return c.finish()


def water_tile(k):
    c = Canvas(T, T, bg=mix(WATER_DEEP, WATER, 0.3))
    for y in (9, 23):
        x = 6 + k * 10
        c.arc((x, y - 3, x + 10, y + 3), 200, 340, shade(WATER, 0.4), 1.2)
    return c.finish()


def decor_tile(name):
    c = Canvas(T, T)
    r = random.Random(hash_name(name))
    if name.startswith("forest"):
        for x, y in ((9, 20), (23, 18), (16, 31)):
            shapes.tree(c, x, y, 0.42, r)
    elif name.startswith("pines"):
        for x, y in ((8, 22), (22, 20), (15, 31)):
            shapes.pine(c, x, y, 0.36, r)
    elif name == "hill":
        c.ellipse((2, 12, 30, 36), shade(GRASS, -0.12), width=1.2)
        c.arc((8, 16, 24, 26), 200, 300, shade(GRASS, 0.3), 1.5)
    elif name.startswith("mountain") or name == "peak":
        top = 3 if name != "mountain1" else 7
        c.poly([(1, 31), (15, top), (31, 31)], "#8c8478", width=1.3)
        c.poly([(15, top), (31, 31), (20, 31)], "#6e6760", outline=None)
        snow = "white" if name == "peak" else "#d8d2c8"
        c.poly([(15, top), (10.5, top + 9), (14, top + 7), (17, top + 10), (19.5, top + 8)], snow, outline=None)
    elif name == "rocks":
        shapes.rock(c, 11, 24, 0.45, r)
        shapes.rock(c, 22, 29, 0.35, r)
    elif name == "deadwood":
        shapes.dead_tree(c, 10, 30, 0.45, r)
        shapes.dead_tree(c, 23, 26, 0.35, r)
    elif name == "spikes":
        shapes.spike(c, 11, 30, 0.5, r)
        shapes.spike(c, 22, 27, 0.38, r)
    elif name == "ashpeak":
        c.poly([(1, 31), (15, 3), (31, 31)], "#4a3f3a", width=1.3)
        c.poly([(15, 3), (31, 31), (20, 31)], "#3a302c", outline=None)
        c.poly([(15, 3), (12, 10), (18, 10)], "#e8632f", outline=None)
    elif name == "field":
        c.rect((3, 5, 29, 29), "#e0c060", radius=3, width=1.2)
        for y in range(9, 28, 5):
            c.line([(6, y), (26, y)], "#b89a40", 1)
    return c.finish()


def hash_name(s):
    return sum((i + 1) * ord(ch) for i, ch in enumerate(s))


def draw_tile(name):
    kind, number = name.rstrip("0123456789"), name[len(name.rstrip("0123456789")):]
    if kind == "coast":
        return coast_tile(int(number))
    if kind == "ash":
        return ash_tile(int(number))
    if kind == "grass":
        return grass_tile(int(number))
    if kind == "water":
        return water_tile(int(number))
    return decor_tile(name)


def tileset_picture():
    tiles = [draw_tile(n) for n in TILE_NAMES]
    rows = (len(tiles) + COLS - 1) // COLS
    sheet = Image.new("RGBA", (COLS * T, rows * T), (0, 0, 0, 0))
    for i, t in enumerate(tiles):
        sheet.paste(t, ((i % COLS) * T, (i // COLS) * T))
    return sheet, len(tiles)


# --- the land -----------------------------------------------------------------

def value_noise(seed, w, h, cell):
    r = random.Random(seed)
    gw, gh = w // cell + 2, h // cell + 2
    grid = [[r.random() for _ in range(gw)] for _ in range(gh)]

    def at(x, y):
        gx, gy = x / cell, y / cell
        i, j = int(gx), int(gy)
        fx, fy = gx - i, gy - j
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = grid[j][i] * (1 - fx) + grid[j][i + 1] * fx
        b = grid[j + 1][i] * (1 - fx) + grid[j + 1][i + 1] * fx
        return a * (1 - fy) + b * fy
    return at


def city_centres():
    return {int(k): tuple(v["pos"]) for k, v in CAMPAIGN["cities"].items()}


def predecessors():
    pre = {}
    for k, v in CAMPAIGN["cities"].items():
        for n in v["next"]:
            pre.setdefault(n, []).append(int(k))
    return pre


def road_points(city):
    """Points of the road that opens with `city`, in map pixels (y down), from a
    city before it to the city and on to a second one where two roads join."""
    centres = city_centres()
    pre = sorted(predecessors()[city])
    target = centres[city]

    def bend(a, b, sign):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        k = 0.12 * n * sign
        return (mx - dy / n * k, my + dx / n * k)

    pts = [centres[pre[0]], bend(centres[pre[0]], target, 1), target]
    if len(pre) > 1:
        pts += [bend(target, centres[pre[1]], -1), centres[pre[1]]]
    return [(round(x), round(y)) for x, y in pts]


def _seg_dist(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / ((dx * dx + dy * dy) or 1)))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def layers():
    W, H, seed = CAMPAIGN["width"], CAMPAIGN["height"], CAMPAIGN["seed"]
    land = value_noise(seed, W * T, H * T, 8 * T)
    centres = city_centres()
    roads = [road_points(c) for c in sorted(predecessors())]

    def is_land(cx, cy):
        px, py = cx * T, cy * T
        edge = min(cx, cy, W - cx, H - cy) / 6.0
        v = land(px, py) * 0.7 + min(1.0, edge) * 0.6 - 0.25
        near = min(math.hypot(px - x, py - y) for x, y in centres.values())
        if near < 200:
            v += 1.0
        return v > 0.45

    scorched = value_noise(seed + 3, W * T, H * T, 6 * T)

    def is_ash(cx, cy):
        """The dark powers' lands in the north-east, with a ragged border."""
        u, v = cx / W, cy / H
        return (u - 0.62) * 3 + (0.5 - v) * 2.5 + (scorched(cx * T, cy * T) - 0.5) * 1.2 > 0

    corner = [[is_land(i, j) for i in range(W + 1)] for j in range(H + 1)]
    ash = [[corner[j][i] and is_ash(i, j) for i in range(W + 1)] for j in range(H + 1)]

    def mask_of(grid, i, j):
        return grid[j][i] * 8 + grid[j][i + 1] * 4 + grid[j + 1][i + 1] * 2 + grid[j + 1][i] * 1

    ground = []
    for j in range(H):
        for i in range(W):
            mask = mask_of(corner, i, j)
            k = (i * 7 + j * 13) % 5
            if mask == 0:
                ground.append("water%d" % ((i + j) % WATER_VARIANTS))
            elif mask != 15:
                ground.append("coast%d" % mask)
            elif mask_of(ash, i, j):
                ground.append("ash%d" % mask_of(ash, i, j))
            else:
                ground.append("grass%d" % (k % GRASS_VARIANTS if k < 3 else 0))
    wild = value_noise(seed + 1, W * T, H * T, 5 * T)
    rng = random.Random(seed + 2)
    decor = []
    for j in range(H):
        for i in range(W):
            pick = None
            px, py = (i + 0.5) * T, (j + 0.5) * T
            base = ground[j * W + i]
            clear = (not (base.startswith("grass") or base == "ash15")
                     or min(math.hypot(px - x, py - y) for x, y in centres.values()) < 90
                     or any(_seg_dist((px, py), a, b) < 28 for pts in roads for a, b in zip(pts, pts[1:])))
            if not clear:
                w = wild(px, py)
                if base == "ash15":
                    if w > 0.66:
                        pick = "ashpeak"
                    elif w < 0.3 or rng.random() < 0.12:
                        pick = rng.choice(["deadwood", "spikes", "rocks"])
                elif w > 0.72:
                    pick = rng.choice(["mountain0", "mountain1", "peak"])
                elif w > 0.62:
                    pick = "hill"
                elif w < 0.22:
                    pick = rng.choice(["pines0", "pines1"] if py < H * T * 0.5 else ["forest0", "forest1"])
                elif w < 0.3 and rng.random() < 0.5:
                    pick = rng.choice(["forest0", "rocks", "field"])
            decor.append(TILE[pick] if pick else None)
    return [TILE[name] for name in ground], decor


def csv_layer(tiles, W):
    """Tile indices (None for an empty cell) as TMX csv rows; gid = index + 1."""
    return ",\n".join(",".join("0" if t is None else str(t + 1) for t in tiles[j * W:(j + 1) * W])
                       for j in range(len(tiles) // W))


def tmx_text(tile_count):
    W, H = CAMPAIGN["width"], CAMPAIGN["height"]
    ground, decor = layers()
    cw, ch = CAMPAIGN["city_size"]
    map_h = H * T
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.10" orientation="orthogonal" renderorder="right-down" width="%d" height="%d" '
           'tilewidth="%d" tileheight="%d" infinite="0">' % (W, H, T, T),
           ' <tileset firstgid="1" name="terrain" tilewidth="%d" tileheight="%d" tilecount="%d" columns="%d">'
           % (T, T, tile_count, COLS),
           '  <image source="%s" width="%d" height="%d"/>' % (os.path.basename(catalog.MAP_TILESET), COLS * T,
                                                            ((tile_count + COLS - 1) // COLS) * T),
           ' </tileset>']
    for lid, (name, tiles) in enumerate([("ground", ground), ("decor", decor)], start=1):
        out += [' <layer id="%d" name="%s" width="%d" height="%d">' % (lid, name, W, H),
                '  <data encoding="csv">', csv_layer(tiles, W), '</data>', ' </layer>']
    oid = [0]

    def obj(name, x, y, w, h, props=None, polyline=None):
        oid[0] += 1
        lines = ['  <object id="%d" name=%s x="%d" y="%d"%s>' % (
            oid[0], quoteattr(str(name)), x, y, ' width="%d" height="%d"' % (w, h) if w else "")]
        if props:
            lines.append("   <properties>")
            lines += ['    <property name=%s value=%s/>' % (quoteattr(k), quoteattr(str(v))) for k, v in props]
            lines.append("   </properties>")
        if polyline:
            lines.append('   <polyline points="%s"/>' % " ".join("%d,%d" % p for p in polyline))
        lines.append("  </object>")
        return lines

    centres = city_centres()
    groups = {"level2": [], "sign1": [], "sign": [], "line": []}
    for city in catalog.MAP_IDS:
        x, y = centres[city]
        left, top = x - cw // 2, y - ch // 2
        img_id = 0 if city == catalog.HOME_ID else (city - 1000) // 10 + 1
        groups["level2"] += obj(city, left, top, cw, ch, [("level_id", city), ("img_id", img_id)])
        # signs stand on the city's upper right, bottom-left anchored like the game places them
        groups["sign1"] += obj(city, left + cw - 44, top + 2, 40, 40)
        groups["sign"] += obj(city, left + cw - 40, top - 6, 40, 40)
    for city in sorted(predecessors()):
        pts = road_points(city)
        ox, oy = pts[0]
        groups["line"] += obj(city, ox, oy, 0, 0, polyline=[(px - ox, py - oy) for px, py in pts])
    for group_id, name in enumerate(["level2", "sign1", "sign", "line"], start=10):
        out.append(' <objectgroup id="%d" name="%s">' % (group_id, name))
        out += groups[name]
        out.append(" </objectgroup>")
    out.append("</map>")
    return "\n".join(out) + "\n"


def make_all(out):
    sheet, count = tileset_picture()
    draw.save_png(sheet, out, catalog.MAP_TILESET)
    path = os.path.join(out, catalog.MAP_FILE)
    with open(path + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write(tmx_text(count))
    os.replace(path + ".tmp", path)
