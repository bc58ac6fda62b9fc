"""Reusable scenery: landscape layers, props standing on the ground, castles."""

import math
import random

from draw import Canvas, rgb, shade, mix


# --- props: each draws standing on (x, y) with a size factor s --------------

def tree(c, x, y, s, r):
    """A leafy tree of its own size, lean and crown: a few overlapping clumps outlined only
    round the whole, lit on the upper left."""
    s *= r.uniform(0.8, 1.2)
    lean = r.uniform(-5, 5) * s
    g = mix(rgb("#3f8a34"), rgb("#6aae48"), r.random())
    c.poly([(x - 4.5 * s, y), (x - 2.5 * s + lean, y - 34 * s), (x + 2.5 * s + lean, y - 34 * s), (x + 4.5 * s, y)], "wood", width=1.5)
    cx, cy = x + lean, y - 44 * s
    wide, tall = r.uniform(18, 26) * s, r.uniform(16, 24) * s
    clumps = [(cx, cy, max(wide, tall) * 0.72)]
    for k in range(r.randint(3, 6)):
        a = k * 2 * math.pi / 5 + r.uniform(-0.4, 0.4)
        clumps.append((cx + math.cos(a) * wide * 0.55, cy + math.sin(a) * tall * 0.5, r.uniform(0.45, 0.6) * max(wide, tall)))
    for px, py, rr in clumps:
        c.circle(px, py, rr, g, width=2)
    for px, py, rr in clumps:
        c.circle(px, py, rr - 1.6, g, outline=None)
    for px, py, rr in clumps:
        if px > cx or py > cy:
            c.circle(px + rr * 0.2, py + rr * 0.25, rr * 0.7, shade(g, -0.16), outline=None)
    for px, py, rr in clumps:
        if px <= cx and py <= cy + 2:
            c.circle(px - rr * 0.25, py - rr * 0.3, rr * 0.45, shade(g, 0.22), outline=None)


def pine(c, x, y, s, r, snow=False):
    """A fir of three to five tiers, each a little ragged and of its own width."""
    s *= r.uniform(0.8, 1.25)
    c.rect((x - 3 * s, y - 14 * s, x + 3 * s, y), "wood_dark", width=1.5)
    g = mix(rgb("#24593a"), rgb("#3a7a40"), r.random())
    tiers = r.randint(3, 5)
    height = r.uniform(54, 70) * s
    for i in range(tiers):
        u = i / tiers
        base = y - 10 * s - height * u * 0.85
        half = (22 - 14 * u) * s * r.uniform(0.85, 1.1)
        tip = base - height * 0.42
        c.poly([(x, tip), (x + half, base), (x + half * 0.3, base - 3 * s), (x - half * 0.35, base - 2 * s), (x - half, base)],
               shade(g, i * 0.06))
        c.poly([(x, tip + 2 * s), (x + half * 0.85, base - 1.5 * s), (x + half * 0.1, base - 3 * s)], shade(g, -0.18), outline=None)
        if snow:
            c.poly([(x, tip), (x + half * 0.45, tip + (base - tip) * 0.45), (x - half * 0.45, tip + (base - tip) * 0.45)], "white", outline=None)


def bush(c, x, y, s, r):
    s *= r.uniform(0.75, 1.2)
    g = mix(rgb("#3f8030"), rgb("#5a9a3e"), r.random())
    blobs = [(dx * s, rr * s) for dx, rr in ((-9, r.uniform(7, 10)), (0, r.uniform(10, 13)), (10, r.uniform(6, 9)))]
    for dx, rr in blobs:
        c.circle(x + dx, y - rr, rr, g)
    for dx, rr in blobs:
        c.circle(x + dx, y - rr, rr - 1.5, g, outline=None)
    c.circle(x - 3 * s, y - 15 * s, 4 * s, shade(g, 0.25), outline=None)


def rock(c, x, y, s, r, color="stone", top=None):
    w = (14 + r.random() * 10) * s
    h = (10 + r.random() * 8) * s
    c.poly([(x - w, y), (x - w * 0.7, y - h), (x + w * 0.2, y - h * 1.3), (x + w, y - h * 0.4), (x + w, y)], color)
    if top:
        c.poly([(x - w * 0.7, y - h), (x + w * 0.2, y - h * 1.3), (x + w * 0.6, y - h * 0.8),
                (x - w * 0.2, y - h * 0.8)], top, outline=None)


def flower(c, x, y, s, r):
    col = r.choice(["#f25f5c", "#ffe066", "#f7a1c4", "#ffffff"])
    c.line([(x, y), (x, y - 8 * s)], "#3f7a2b", 1.5)
    c.circle(x, y - 9 * s, 3 * s, col, width=1)


def cactus(c, x, y, s, r):
    g = "#5c9a4a"
    c.rect((x - 5 * s, y - 40 * s, x + 5 * s, y), g, radius=5 * s)
    c.rect((x - 16 * s, y - 30 * s, x - 9 * s, y - 14 * s), g, radius=3 * s)
    c.rect((x - 16 * s, y - 18 * s, x - 4 * s, y - 12 * s), g, width=1.5)
    c.rect((x + 9 * s, y - 34 * s, x + 16 * s, y - 20 * s), g, radius=3 * s)


def bones(c, x, y, s, r):
    c.ellipse((x - 10 * s, y - 12 * s, x + 6 * s, y), "white")
    c.circle(x - 5 * s, y - 7 * s, 2 * s, "ink", outline=None)
    c.line([(x + 6 * s, y - 2 * s), (x + 20 * s, y - 4 * s)], "parchment", 3)


def ice(c, x, y, s, r):
    col = rgb("#bfe6f5")
    c.poly([(x - 8 * s, y), (x - 4 * s, y - 26 * s), (x + 2 * s, y - 34 * s), (x + 8 * s, y)], col)
    c.poly([(x + 4 * s, y), (x + 10 * s, y - 18 * s), (x + 16 * s, y)], shade(col, -0.1))


def mushroom(c, x, y, s, r):
    c.rect((x - 3 * s, y - 10 * s, x + 3 * s, y), "parchment", width=1.5)
    c.ellipse((x - 10 * s, y - 18 * s, x + 10 * s, y - 6 * s), "red")
    c.circle(x - 3 * s, y - 14 * s, 2 * s, "white", outline=None)


def lava(c, x, y, s, r):
    c.ellipse((x - 34 * s, y - 10 * s, x + 34 * s, y + 6 * s), "#e8632f")
    c.ellipse((x - 22 * s, y - 6 * s, x + 18 * s, y + 2 * s), "#ffc24a", outline=None)


def spike(c, x, y, s, r):
    c.poly([(x - 10 * s, y), (x - 2 * s, y - 44 * s), (x + 8 * s, y)], "#3a2a2a")
    c.line([(x - 2 * s, y - 40 * s), (x - 6 * s, y - 8 * s)], "#e8632f", 1.5)


def dead_tree(c, x, y, s, r):
    col = "#4b3a33"
    c.line([(x, y), (x, y - 44 * s)], col, 6 * s)
    c.line([(x, y - 28 * s), (x - 14 * s, y - 42 * s)], col, 4 * s)
    c.line([(x, y - 36 * s), (x + 12 * s, y - 50 * s)], col, 3 * s)


def reed(c, x, y, s, r):
    for dx in (-4, 0, 4):
        c.line([(x + dx * s, y), (x + dx * 1.5 * s, y - 22 * s)], "#6f8a4a", 2)
        c.ellipse((x + dx * 1.5 * s - 2 * s, y - 28 * s, x + dx * 1.5 * s + 2 * s, y - 18 * s), "#6b4a2e", width=1)


def pond(c, x, y, s, r):
    c.ellipse((x - 36 * s, y - 10 * s, x + 36 * s, y + 8 * s), "#3f6b78")
    c.ellipse((x - 20 * s, y - 6 * s, x + 6 * s, y), "#6f9fb0", outline=None)


def pillar(c, x, y, s, r):
    h = (36 + r.random() * 20) * s
    c.rect((x - 9 * s, y - h, x + 9 * s, y), "#c9bda8", width=1.5)
    c.rect((x - 12 * s, y - h - 6 * s, x + 12 * s, y - h), "#b3a68e", width=1.5)
    c.rect((x - 12 * s, y - 6 * s, x + 12 * s, y), "#b3a68e", width=1.5)


def fire(c, x, y, s, r):
    c.rect((x - 10 * s, y - 16 * s, x + 10 * s, y), "stone_dark", width=1.5)
    c.poly([(x - 10 * s, y - 16 * s), (x - 4 * s, y - 40 * s), (x, y - 28 * s), (x + 5 * s, y - 46 * s),
            (x + 10 * s, y - 16 * s)], "#f08a2a")
    c.poly([(x - 5 * s, y - 16 * s), (x, y - 30 * s), (x + 5 * s, y - 16 * s)], "#ffe066", outline=None)


PROPS = {
    "tree": tree, "pine": pine, "bush": bush, "rock": rock, "flower": flower, "cactus": cactus,
    "bones": bones, "ice": ice, "mushroom": mushroom, "lava": lava, "spike": spike,
    "dead_tree": dead_tree, "reed": reed, "pond": pond, "pillar": pillar, "fire": fire,
    "pine_snow": lambda c, x, y, s, r: pine(c, x, y, s, r, snow=True),
    "rock_snow": lambda c, x, y, s, r: rock(c, x, y, s, r, "#b8c4cf", top="white"),
    "rock_dark": lambda c, x, y, s, r: rock(c, x, y, s, r, "#3b302e"),
}


# --- landscape ----------------------------------------------------------------

# Far to near: how much of the sky's haze each range of hills takes (atmospheric perspective),
# how high its ridge rises above its foot (a share of the sky's height), and where its foot lies.
HILL_LAYERS = [(0.58, 0.52, -0.12), (0.40, 0.4, -0.04), (0.20, 0.28, 0.03), (0.04, 0.18, 0.08)]
# Lands whose hills carry woods on their ridges, and what stands on them.
RIDGE_WOODS = {"tree": "round", "pine": "pointed", "pine_snow": "pointed", "dead_tree": "bare"}


def ridge(r, w, base, amp, bumps):
    """A ridge line across the picture (and a little past both edges, so no edge of the shape
    shows): two octaves of smooth noise, a broad swell and smaller knolls."""
    big = [r.random() for _ in range(bumps + 2)]
    small = [r.random() for _ in range(bumps * 3 + 2)]

    def at(vals, u):
        f = u * (len(vals) - 2)
        i = int(f)
        t = (1 - math.cos((f - i) * math.pi)) / 2
        return vals[i] * (1 - t) + vals[i + 1] * t
    pts = []
    steps = 96
    for k in range(steps + 1):
        u = k / steps
        h = at(big, u) * 0.75 + at(small, u) * 0.25
        pts.append((-20 + (w + 40) * u, base - amp * (0.25 + 0.75 * h)))
    return pts


def hill_layer(c, r, pts, color, haze, land, wood_kind):
    """One range of hills: lit along the ridge and darker at the foot, mottled, and on the
    nearer ranges a line of small trees; no outline, the haze does the separating."""
    top = min(y for _, y in pts)
    shape = pts + [(c.w + 20, c.h + 20), (-20, c.h + 20)]
    c.poly_gradient(shape, shade(color, 0.14), shade(color, -0.3 * (1 - haze)), (top, top + (c.h - top) * 0.4))
    texture = c.layer()
    for _ in range(int(c.w / 6)):
        x = r.uniform(0, c.w)
        y0 = next(py for px, py in pts if px >= x)
        y = y0 + r.uniform(4, 60) * c.h / 720
        rr = r.uniform(8, 26) * c.w / 960
        texture.ellipse((x - rr, y - rr * 0.22, x + rr, y + rr * 0.22), shade(color, r.choice((-0.1, 0.08))), outline=None)
    texture.mask_to(shape)
    c.blend(texture, 0.35 * (1 - haze))
    if wood_kind and haze < 0.5:
        # groves along the ridge, tree beside tree, with open slopes between them
        size = (1.0 - haze) * c.h / 720
        crown = shade(color, -0.12)
        grove = r.random() < 0.5
        for px, py in pts:
            if r.random() < 0.1:
                grove = not grove
            if grove and r.random() < 0.85:
                x, y = px + r.uniform(-3, 3), py + r.uniform(3, 6) * size
                tall = r.uniform(12, 26) * size
                if wood_kind == "pointed":
                    c.poly([(x - tall * 0.35, y + 2), (x, y - tall), (x + tall * 0.35, y + 2)], crown, outline=None)
                elif wood_kind == "bare":
                    c.line([(x, y + 2), (x, y - tall * 0.8)], crown, max(1.0, tall * 0.08))
                else:
                    c.ellipse((x - tall * 0.5, y - tall * 0.8, x + tall * 0.5, y + tall * 0.3), crown, outline=None)


def landscape(c, land, variant=0, horizon=270, props_at=(), ground_props=0, sky=None):
    """Sky, four ranges of hills fading into the haze, a ground with specks and props; returns
    the rng. `sky` (top, bottom colours) replaces the land's own sky."""
    r = random.Random(land["seed"] * 100 + variant)
    top, bottom = sky or land["sky"]
    c.gradient((0, 0, c.w, horizon + 60), top, bottom)
    cloud = max(0.35, min(1.0, c.w / 960))     # clouds keep to the size of the picture
    for i in range(3):
        cx, cy = r.uniform(60, c.w - 60) if c.w > 120 else c.w / 2, r.uniform(40, max(50, horizon - 120)) * cloud
        cl = c.layer()
        for k in range(4):
            cl.ellipse((cx + (-50 + k * 26) * cloud, cy + (-14 - (k % 2) * 10) * cloud, cx + (k * 26 + 10) * cloud, cy + 16 * cloud),
                       "#ffffff", outline=None)
        c.blend(cl, 0.55)
    haze_color = mix(bottom, top, 0.3)
    wood_kind = next((RIDGE_WOODS[f] for f in land["features"] if f in RIDGE_WOODS), None)
    for n, (haze, rise, foot) in enumerate(HILL_LAYERS):
        color = mix(mix(land["far"], land["near"], n / (len(HILL_LAYERS) - 1)), haze_color, haze)
        pts = ridge(r, c.w, horizon + 20 + foot * horizon, rise * horizon * 1.4, 4 + n * 2)
        hill_layer(c, r, pts, color, haze, land, wood_kind)
    ground_top = horizon + 20
    edge = ridge(r, c.w, ground_top + 4, 8 * horizon / 270, 9)
    c.poly_gradient(edge + [(c.w + 20, c.h + 20), (-20, c.h + 20)], land["ground"][0], land["ground"][1],
                    (ground_top, c.h))
    for _ in range(int(c.w * (c.h - horizon) / 900)):
        x, y = r.uniform(0, c.w), r.uniform(horizon + 30, c.h)
        w = r.uniform(3, 9)
        c.ellipse((x - w, y - w * 0.35, x + w, y + w * 0.35), land["speck"], outline=None)
    features = land["features"]
    for x, y, s in props_at:
        PROPS[features[r.randrange(len(features))]](c, x, y, s, r)
    for _ in range(ground_props):
        x, y = r.uniform(20, c.w - 20), r.uniform(horizon + 40, c.h - 10)
        small = [f for f in features if f in ("flower", "rock", "bones", "reed", "rock_snow", "rock_dark", "bush")]
        if small:
            PROPS[r.choice(small)](c, x, y, 0.6, r)
    return r


# --- castles ----------------------------------------------------------------

def tower(c, x, y, w, h, wall, roof, flag=None):
    c.rect((x - w / 2, y - h, x + w / 2, y), wall, width=2)
    for i in range(3):
        bx = x - w / 2 + i * w / 2.5
        c.rect((bx, y - h - w * 0.18, bx + w / 5, y - h), wall, width=1.5)
    c.rect((x - w * 0.12, y - h * 0.55, x + w * 0.12, y - h * 0.35), "ink", outline=None, radius=w * 0.1)
    if roof:
        c.poly([(x - w * 0.62, y - h), (x, y - h - w * 1.1), (x + w * 0.62, y - h)], roof)
    if flag:
        top = y - h - (w * 1.1 if roof else w * 0.2)
        c.line([(x, top), (x, top - w * 0.8)], "ink", 1.5)
        c.poly([(x, top - w * 0.8), (x + w * 0.7, top - w * 0.62), (x, top - w * 0.44)], flag, width=1.2)


def castle(c, cx, base, size, style):
    """A city: mound, walls and towers in the city's colours; size ~ its width."""
    s = size / 100.0
    wall, roof, flag = style["wall"], style["roof"], style["flag"]
    kind = style.get("shape", "castle")
    c.ellipse((cx - 52 * s, base - 14 * s, cx + 52 * s, base + 10 * s), style.get("ground", "#6aa457"))
    if kind == "village":
        for dx, h in ((-26, 22), (0, 30), (24, 20)):
            c.rect((cx + dx * s - 12 * s, base - h * s, cx + dx * s + 12 * s, base), wall, width=1.5)
            c.poly([(cx + dx * s - 16 * s, base - h * s), (cx + dx * s, base - (h + 18) * s),
                    (cx + dx * s + 16 * s, base - h * s)], roof)
        c.line([(cx, base - 48 * s), (cx, base - 70 * s)], "ink", 1.5)
        c.poly([(cx, base - 70 * s), (cx + 16 * s, base - 65 * s), (cx, base - 60 * s)], flag, width=1.2)
        return
    if kind == "tower":
        tower(c, cx, base, 30 * s, 70 * s, wall, roof, flag)
        tower(c, cx - 26 * s, base, 18 * s, 34 * s, wall, roof)
        return
    if kind == "temple":
        c.rect((cx - 40 * s, base - 12 * s, cx + 40 * s, base), wall, width=1.5)
        for i in range(5):
            px = cx - 32 * s + i * 16 * s
            c.rect((px - 4 * s, base - 44 * s, px + 4 * s, base - 12 * s), shade(wall, 0.2), width=1.2)
        c.poly([(cx - 44 * s, base - 44 * s), (cx, base - 68 * s), (cx + 44 * s, base - 44 * s)], roof)
        c.line([(cx, base - 68 * s), (cx, base - 84 * s)], "ink", 1.5)
        c.poly([(cx, base - 84 * s), (cx + 14 * s, base - 79 * s), (cx, base - 74 * s)], flag, width=1.2)
        return
    # castle and fortress
    wide = 1.2 if kind == "fortress" else 1.0
    c.rect((cx - 40 * s * wide, base - 30 * s, cx + 40 * s * wide, base), wall, width=2)
    for i in range(6):
        bx = cx - 40 * s * wide + i * 14.4 * s * wide
        c.rect((bx, base - 36 * s, bx + 7 * s, base - 30 * s), wall, width=1.2)
    c.rect((cx - 9 * s, base - 20 * s, cx + 9 * s, base), "wood_dark", radius=8 * s, width=1.5)
    tower(c, cx - 40 * s * wide, base, 20 * s, 48 * s, wall, roof)
    tower(c, cx + 40 * s * wide, base, 20 * s, 48 * s, wall, roof)
    tower(c, cx, base - 26 * s, 26 * s, 40 * s, shade(wall, 0.08), roof, flag)
