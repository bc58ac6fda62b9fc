"""Builds the campaign map: one picture of the whole land, cut into the tiles of
Map/terrain.png, and Map/map.tmx with the cities, signs and roads.

The land is painted from smooth noise fields, so coasts and the edges of the wasteland curve
freely; roads are found along the cheapest way over the land (around mountains and water)
between the cities; props grow in clusters where their noise fields are dense and keep off
the roads and cities. The picture is cut into 32-pixel tiles, identical tiles shared: the
ground layer holds the land and the roads, the decor layer the props (empty where there
are none), so nothing lines up with the tile grid.
"""

import heapq
import math
import os
import random
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image, ImageFilter

import catalog
import draw
import mapprops
import vector
from draw import rgb, shade, mix

CAMPAIGN = catalog.load_json("map", "campaign.json")
T = CAMPAIGN["tile"]
COLS = 64          # tiles per row of the tileset picture
ROAD_CELL = 16     # the grid the roads are searched on
ROAD_POINTS = 40   # the game keeps at most this many points of one road line
ROAD_SPACING = 22  # pixels between the points of a road line, so its dashes bend with the road

WATER_DEEP, WATER, SHALLOW = rgb("#3d78b8"), rgb("#5d9ad0"), rgb("#8cc0e0")
SAND, GRASS, GRASS_DARK, GRASS_LIGHT = rgb("#e6d49a"), rgb("#7cb65a"), rgb("#6aa24c"), rgb("#8cc466")
ASH, ASH_DARK = rgb("#6e625c"), rgb("#564a46")
DIRT, DIRT_EDGE = rgb("#d8bc84"), rgb("#a8865a")
LAVA, LAVA_HOT, LAVA_GLOW = rgb("#e8502a"), rgb("#ffc24a"), rgb("#c8442a")


# --- noise ----------------------------------------------------------------------

class ValueNoise:
    """Smooth value noise over a grid of `cell` pixels. It is read at single points (roads,
    props) and over whole pictures at once (numpy arrays of x and y), with the same values."""

    def __init__(self, seed, w, h, cell):
        r = random.Random(seed)
        gw, gh = int(w // cell) + 2, int(h // cell) + 2
        self.grid = np.array([[r.random() for _ in range(gw)] for _ in range(gh)])
        self.cell = cell

    def __call__(self, x, y):
        gh, gw = self.grid.shape
        gx, gy = np.maximum(0.0, np.asarray(x, float) / self.cell), np.maximum(0.0, np.asarray(y, float) / self.cell)
        i, j = np.minimum(gx.astype(int), gw - 2), np.minimum(gy.astype(int), gh - 2)
        fx, fy = gx - i, gy - j
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        g = self.grid
        a = g[j, i] * (1 - fx) + g[j, i + 1] * fx
        b = g[j + 1, i] * (1 - fx) + g[j + 1, i + 1] * fx
        v = a * (1 - fy) + b * fy
        return float(v) if np.ndim(v) == 0 else v


def value_noise(seed, w, h, cell):
    return ValueNoise(seed, w, h, cell)


def fractal(seed, w, h, cell):
    """Two octaves: the large shape and a ragged edge."""
    big, small = value_noise(seed, w, h, cell), value_noise(seed + 101, w, h, cell / 3.0)
    return lambda x, y: big(x, y) * 0.75 + small(x, y) * 0.25


class Land:
    """The fields the map is painted from, in map pixels (y down)."""

    def __init__(self):
        self.W, self.H = CAMPAIGN["width"] * T, CAMPAIGN["height"] * T
        seed = CAMPAIGN["seed"]
        self.centres = city_centres()
        self._land = fractal(seed, self.W, self.H, 8 * T)
        self._scorch = fractal(seed + 3, self.W, self.H, 6 * T)
        self.mountains = fractal(seed + 5, self.W, self.H, 6 * T)
        self.woods = fractal(seed + 7, self.W, self.H, 4 * T)
        self.meadow = value_noise(seed + 9, self.W, self.H, 3 * T)
        self.ruins = value_noise(seed + 17, self.W, self.H, 3 * T)

    def land(self, x, y):
        """Above 0.5 is land: the noise, lifted away from the map's border and around cities."""
        edge = np.minimum(np.minimum(x, y), np.minimum(self.W - x, self.H - y)) / (6.0 * T)
        v = self._land(x, y) * 0.7 + np.minimum(1.0, edge) * 0.6 - 0.25
        near = np.minimum.reduce([np.hypot(x - cx, y - cy) for cx, cy in self.centres.values()])
        v += np.maximum(0.0, 1.0 - near / 260.0) * 0.9
        return v - 0.45 + 0.5  # the old coast line (0.45) at 0.5

    def ash(self, x, y):
        """Above 0.5 the dark powers' lands in the north-east, with a ragged border."""
        u, v = x / self.W, y / self.H
        return 0.5 + ((u - 0.62) * 3 + (0.5 - v) * 2.5 + (self._scorch(x, y) - 0.5) * 1.6) * 0.25


class Field:
    """A field read at the centre of every pixel of the map, in floating point, with how steeply
    it changes there: a level line is then cut with an edge one pixel wide wherever it runs
    (antialiased, with neither steps nor blur)."""

    def __init__(self, fn, w, h):
        ys, xs = np.mgrid[0:h, 0:w].astype(float) + 0.5
        self.v = fn(xs, ys)
        gy, gx = np.gradient(self.v)
        self.slope = np.maximum(np.hypot(gx, gy), 1e-9)

    def above(self, level, soft=0.0):
        """How much of each pixel lies above a level (0..1); `soft` widens the edge to that many
        units of the field where it would be narrower."""
        return np.clip((self.v - level) / np.maximum(self.slope, soft) + 0.5, 0.0, 1.0)

    def distance(self, level):
        """How many pixels each pixel lies from the level line."""
        return np.abs(self.v - level) / self.slope


def over(img, color, cover):
    """Paints a colour (RGB, or an array of them) over the picture where `cover` (0..1) says."""
    color = np.asarray(color, float)[..., :3]
    img += (color - img) * cover[..., None]


def as_mask(cover):
    return Image.fromarray((np.clip(cover, 0.0, 1.0) * 255 + 0.5).astype(np.uint8), "L")


# --- roads ------------------------------------------------------------------------

def city_centres():
    return {int(k): tuple(v["pos"]) for k, v in CAMPAIGN["cities"].items()}


def predecessors():
    pre = {}
    for k, v in CAMPAIGN["cities"].items():
        for n in v["next"]:
            pre.setdefault(n, []).append(int(k))
    return pre


def _seg_dist(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / ((dx * dx + dy * dy) or 1)))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def road_cost(land):
    """The cost of crossing each cell of the road grid: mountains and woods are slow, water
    is nearly closed, the wasteland a little slower."""
    cw, ch = land.W // ROAD_CELL, land.H // ROAD_CELL
    cost = []
    for j in range(ch):
        row = []
        for i in range(cw):
            x, y = (i + 0.5) * ROAD_CELL, (j + 0.5) * ROAD_CELL
            c = 1.0 + max(0.0, land.mountains(x, y) - 0.5) * 40 + max(0.0, land.woods(x, y) - 0.6) * 6
            if land.land(x, y) < 0.53:
                c += 60
            row.append(c)
        cost.append(row)
    return cost


def cheapest_path(cost, a, b):
    """Cells from a to b (pixel points) over the cost grid, eight ways, by A*."""
    ch, cw = len(cost), len(cost[0])
    start = (int(a[0] // ROAD_CELL), int(a[1] // ROAD_CELL))
    goal = (int(b[0] // ROAD_CELL), int(b[1] // ROAD_CELL))
    frontier = [(0.0, start)]
    came, spent = {start: None}, {start: 0.0}
    while frontier:
        _, cell = heapq.heappop(frontier)
        if cell == goal:
            break
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nx, ny = cell[0] + dx, cell[1] + dy
                if (dx or dy) and 0 <= nx < cw and 0 <= ny < ch:
                    step = math.hypot(dx, dy) * (cost[ny][nx] + cost[cell[1]][cell[0]]) / 2
                    total = spent[cell] + step
                    if total < spent.get((nx, ny), float("inf")):
                        spent[(nx, ny)] = total
                        came[(nx, ny)] = cell
                        heapq.heappush(frontier, (total + math.hypot(goal[0] - nx, goal[1] - ny), (nx, ny)))
    path, cell = [], goal
    while cell is not None:
        path.append(((cell[0] + 0.5) * ROAD_CELL, (cell[1] + 0.5) * ROAD_CELL))
        cell = came[cell]
    path.reverse()
    return [a] + path[1:-1] + [b]


def chaikin(pts, rounds=3):
    """Corner cutting: the path's steps become a smooth curve with the same ends."""
    for _ in range(rounds):
        out = [pts[0]]
        for p, q in zip(pts, pts[1:]):
            out += [(p[0] * 0.75 + q[0] * 0.25, p[1] * 0.75 + q[1] * 0.25), (p[0] * 0.25 + q[0] * 0.75, p[1] * 0.25 + q[1] * 0.75)]
        out.append(pts[-1])
        pts = out
    return pts


def on_curve(pts, count):
    """`count` points of a curve, its ends included, placed where they keep the polyline through
    them closest to the curve: each new point splits the chord that strays furthest from it (or,
    where every chord keeps close, the longest one), so bends get more points than straights."""
    chosen = [0, len(pts) - 1]
    while len(chosen) < min(count, len(pts)):
        best = None
        for a, b in zip(chosen, chosen[1:]):
            if b - a < 2:
                continue
            stray, at = max((_seg_dist(pts[k], pts[a], pts[b]), k) for k in range(a + 1, b))
            length = math.hypot(pts[b][0] - pts[a][0], pts[b][1] - pts[a][1])
            score = stray + length * 0.02
            split = at if stray > 0.5 else (a + b) // 2
            if best is None or score > best[0]:
                best = (score, split)
        if best is None:
            break
        chosen = sorted(chosen + [best[1]])
    return [pts[k] for k in chosen]


class Roads:
    """The road from each city before a city to it: a smooth curve for the picture and the
    points of the polyline the game draws, which lie on that curve."""

    def __init__(self, land):
        cost = road_cost(land)
        cw, ch = CAMPAIGN["city_size"]
        self.boxes = {c: (x - cw / 2, y - ch / 2, x + cw / 2, y + ch / 2) for c, (x, y) in land.centres.items()}
        self.curves = {}
        for city, befores in sorted(predecessors().items()):
            for before in befores:
                self.curves[(before, city)] = chaikin(cheapest_path(cost, land.centres[before], land.centres[city]))

    def outside_cities(self, pts, margin=2):
        """Drops the points that stand inside (or within `margin` of) a city's box, except the
        ends: a road names its city by the one point inside it."""
        out = []
        for i, p in enumerate(pts):
            inside = any(x0 - margin <= p[0] <= x1 + margin and y0 - margin <= p[1] <= y1 + margin
                         for x0, y0, x1, y1 in self.boxes.values())
            if i == 0 or i == len(pts) - 1 or not inside:
                out.append(p)
        return out

    def leg(self, before, city, most):
        """The points of one road: picked from the stretch of its curve between the cities'
        boxes (so none is lost inside a box), then each end at its city's centre."""
        curve = self.curves[(before, city)]
        length = sum(math.hypot(q[0] - p[0], q[1] - p[1]) for p, q in zip(curve, curve[1:]))
        pts = on_curve(self.outside_cities(curve, margin=3), max(3, min(most, int(length / ROAD_SPACING) + 2)))
        return self.outside_cities([(round(x), round(y)) for x, y in pts])

    def polyline(self, city):
        """From a city before `city` to it and, where two roads join there, on to the other;
        two legs share the game's points, one point (the city) counted once."""
        befores = sorted(predecessors()[city])
        most = ROAD_POINTS if len(befores) == 1 else (ROAD_POINTS + 1) // 2
        pts = self.leg(befores[0], city, most)
        if len(befores) > 1:
            pts += list(reversed(self.leg(befores[1], city, most)))[1:]
        return pts

    def distance(self, p):
        """How far a point is from the nearest road."""
        best = float("inf")
        for curve in self.curves.values():
            for a, b in zip(curve[::4], curve[4::4] + [curve[-1]]):
                best = min(best, _seg_dist(p, a, b))
        return best


# --- painting ------------------------------------------------------------------

def keep_out(land, roads):
    """1 on and beside the roads and around the cities, fading to 0: where the ground's own
    features (lava) must not run."""
    pen = vector.Pen(land.W, land.H)
    for curve in roads.curves.values():
        pen.smooth(curve, closed=False).stroke("white", 56)
    for cx, cy in land.centres.values():
        pen.circle(cx, cy, 100).fill("white", outline=None, flat=True)
    soft = pen.finish().getchannel("A").filter(ImageFilter.GaussianBlur(10))
    return np.asarray(soft, float) / 255.0


def grain(seed, land, cell, xs, ys):
    """Fine noise around 0 (about -0.5..0.5) for the texture of grass and ash."""
    return ValueNoise(seed, land.W, land.H, cell)(xs, ys) - 0.5


def ground_picture(land, roads):
    W, H = land.W, land.H
    height = Field(land.land, W, H)
    scorch = Field(land.ash, W, H)
    ys, xs = np.mgrid[0:H, 0:W].astype(float) + 0.5
    img = np.empty((H, W, 3))
    img[:] = np.asarray(WATER_DEEP[:3], float)
    # the land field's levels: deep water, water, shallows, surf, beach, the grass's dark rim, grass
    over(img, WATER, height.above(0.388, soft=0.09))
    over(img, SHALLOW, height.above(0.478, soft=0.02))
    over(img, rgb("#f4f8f8"), height.above(0.492))
    over(img, SAND, height.above(0.499))
    over(img, shade(GRASS, -0.2), height.above(0.520))
    land_cover = height.above(0.525)
    over(img, GRASS, land_cover)
    # meadows light and dark in broad patches, tufts and grain on top
    t = np.clip((land.meadow(xs, ys) - 0.5) * 3 + 0.5, 0.0, 1.0)[..., None]
    meadow = np.asarray(GRASS_DARK[:3], float) * (1 - t) + np.asarray(GRASS_LIGHT[:3], float) * t
    over(img, meadow, land_cover * 0.45)
    texture = grain(CAMPAIGN["seed"] + 21, land, 22, xs, ys) * 0.6 + grain(CAMPAIGN["seed"] + 23, land, 5, xs, ys) * 0.4
    img *= (1.0 + texture * 0.16 * land_cover)[..., None]
    # the wasteland: a dark rim, then ash mottled with soot
    ground = height.above(0.520)        # the wasteland covers the grass's rim as well
    waste_rim, waste = scorch.above(0.499) * ground, scorch.above(0.511) * ground
    over(img, ASH_DARK, waste_rim)
    soot = np.clip((grain(CAMPAIGN["seed"] + 25, land, 40, xs, ys) + 0.5) * 1.6 - 0.6, 0.0, 1.0)
    ash = np.asarray(ASH[:3], float) * (1 - soot[..., None] * 0.35) + np.asarray(ASH_DARK[:3], float) * soot[..., None] * 0.35
    over(img, ash, waste)
    img *= (1.0 + grain(CAMPAIGN["seed"] + 27, land, 7, xs, ys) * 0.12 * waste)[..., None]
    inland = height.above(0.6, soft=0.03)
    lava_flows(img, land, scorch, keep_out(land, roads) + (1.0 - inland), xs, ys)
    picture = Image.fromarray(np.clip(img + 0.5, 0, 255).astype(np.uint8), "RGB").convert("RGBA")
    paths = vector.Pen(W, H)
    for curve in roads.curves.values():
        paths.rod(curve, DIRT, 9, outline=DIRT_EDGE, edge=1.5)
    picture.alpha_composite(paths.finish())
    return picture


def lava_flows(img, land, scorch, keep, xs, ys):
    """Winding streams of lava deep in the wasteland: the level line of a noise field, where a
    second field lets a stream run, a dark crust on both banks and a glow around it. `keep` is
    1 where no lava may run: on the roads, around the cities and near the shore."""
    flow = Field(fractal(CAMPAIGN["seed"] + 11, land.W, land.H, 5 * T), land.W, land.H)
    runs = np.clip((value_noise(CAMPAIGN["seed"] + 13, land.W, land.H, 7 * T)(xs, ys) - 0.36) * 8, 0.0, 1.0)
    where = scorch.above(0.56, soft=0.03) * runs * np.clip(1.0 - keep, 0.0, 1.0)
    width = 2.5 + 3.0 * value_noise(CAMPAIGN["seed"] + 15, land.W, land.H, 2 * T)(xs, ys)
    d = flow.distance(0.5)
    crust = np.clip(width + 3.0 - d, 0.0, 1.0) * where
    core = np.clip(width - d, 0.0, 1.0) * where
    heat = np.clip(width * 0.45 - d, 0.0, 1.0) * where
    glow = np.asarray(as_mask(core).filter(ImageFilter.GaussianBlur(7)), float) / 255.0
    over(img, LAVA_GLOW, np.clip(glow * 0.9, 0.0, 0.55) * where)
    over(img, rgb("#2e2422"), crust)
    over(img, LAVA, core)
    over(img, LAVA_HOT, heat)


def decor_picture(land, roads):
    """Props where their fields are dense, off the water, the roads and the cities."""
    W, H = land.W, land.H
    rng = random.Random(CAMPAIGN["seed"] + 2)
    placed = []
    step = 18
    for j in range(H // step):
        for i in range(W // step):
            x, y = (i + rng.random()) * step, (j + rng.random()) * step
            kind, size = pick_prop(land, x, y, rng)
            if kind is None:
                continue
            room = mapprops.reach(kind, size)
            if land.land(x, y) < 0.6 or min(math.hypot(x - cx, y - cy) for cx, cy in land.centres.values()) < 80 + room:
                continue
            if roads.distance((x, y)) < 14 + room:
                continue
            placed.append((y, x, kind, size, rng.random()))
    pen = vector.Pen(W, H)
    for y, x, kind, size, seed in sorted(placed):
        mapprops.PROPS[kind](pen, x, y, size, random.Random(int(seed * 1e6)))
    return pen.finish()


def pick_prop(land, x, y, rng):
    """Which prop grows at a point, by the mountain, wood and ruin fields there: the highest
    peaks stand where the mountain field peaks and lower ones gather round them, so ranges
    read as clusters; the wasteland has dead woods, old ruins and scattered rocks."""
    m, w = land.mountains(x, y), land.woods(x, y)
    wasteland = land.ash(x, y) > 0.52
    jitter = rng.random() * 0.06
    if m > 0.64 + jitter:
        return ("ash_peak" if wasteland else "mountain"), 0.7 + (m - 0.64) * 3.2 + rng.random() * 0.25
    if m > 0.58 + jitter:
        return ("rock" if wasteland else "hill"), 0.7 + rng.random() * 0.3
    if wasteland:
        if land.ruins(x, y) > 0.7 and rng.random() < 0.22:
            return "ruin", 0.8 + rng.random() * 0.4
        if w > 0.6 + jitter or (w > 0.5 and rng.random() < 0.12):
            return rng.choice(["dead_tree", "dead_tree", "spike"]), 0.75 + rng.random() * 0.4
        return ("rock", 0.6 + rng.random() * 0.3) if rng.random() < 0.03 else (None, 0)
    if w > 0.6 + jitter:
        return ("pine" if y < land.H * 0.45 else "tree"), 0.75 + rng.random() * 0.35
    if w < 0.3 and land.meadow(x, y) > 0.62 and rng.random() < 0.35:
        return ("field", 0.9) if rng.random() < 0.7 else ("haystack", 0.9)
    if rng.random() < 0.015:
        return "rock", 0.6
    return None, 0


def cut(picture, tiles, index, skip_empty):
    """The tile numbers of a picture cut into the tileset, identical tiles shared."""
    W, H = picture.width // T, picture.height // T
    out = []
    for j in range(H):
        for i in range(W):
            tile = picture.crop((i * T, j * T, (i + 1) * T, (j + 1) * T))
            if skip_empty and tile.getchannel("A").getextrema()[1] == 0:
                out.append(None)
                continue
            key = tile.tobytes()
            if key not in index:
                index[key] = len(tiles)
                tiles.append(tile)
            out.append(index[key])
    return out


def layers():
    land = Land()
    roads = Roads(land)
    tiles, index = [], {}
    ground = cut(ground_picture(land, roads), tiles, index, skip_empty=False)
    decor = cut(decor_picture(land, roads), tiles, index, skip_empty=True)
    rows = (len(tiles) + COLS - 1) // COLS
    sheet = Image.new("RGBA", (COLS * T, rows * T), (0, 0, 0, 0))
    for n, tile in enumerate(tiles):
        sheet.paste(tile, ((n % COLS) * T, (n // COLS) * T))
    return sheet, ground, decor, roads


def csv_layer(tiles, W):
    """Tile indices (None for an empty cell) as TMX csv rows; gid = index + 1."""
    return ",\n".join(",".join("0" if t is None else str(t + 1) for t in tiles[j * W:(j + 1) * W])
                       for j in range(len(tiles) // W))


def tmx_text(tile_count, ground, decor, roads):
    W, H = CAMPAIGN["width"], CAMPAIGN["height"]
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
        pts = roads.polyline(city)
        ox, oy = pts[0]
        groups["line"] += obj(city, ox, oy, 0, 0, polyline=[(px - ox, py - oy) for px, py in pts])
    for group_id, name in enumerate(["level2", "sign1", "sign", "line"], start=10):
        out.append(' <objectgroup id="%d" name="%s">' % (group_id, name))
        out += groups[name]
        out.append(" </objectgroup>")
    out.append("</map>")
    return "\n".join(out) + "\n"


def make_all(out):
    sheet, ground, decor, roads = layers()
    draw.save_png(sheet, out, catalog.MAP_TILESET)
    path = os.path.join(out, catalog.MAP_FILE)
    count = (sheet.width // T) * (sheet.height // T)
    with open(path + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write(tmx_text(count, ground, decor, roads))
    os.replace(path + ".tmp", path)
