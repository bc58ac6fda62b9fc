"""Reusable scenery: landscape layers, props standing on the ground, castles."""

import math
import random

from draw import Canvas, rgb, shade, mix


# --- props: each draws standing on (x, y) with a size factor s --------------

def tree(c, x, y, s, r):
    c.rect((x - 4 * s, y - 30 * s, x + 4 * s, y), "wood", width=1.5)
    g = rgb("#4f9a3c") if r.random() < 0.5 else rgb("#5da845")
    c.circle(x, y - 42 * s, 20 * s, g)
    c.circle(x - 10 * s, y - 34 * s, 12 * s, shade(g, -0.1))
    c.circle(x + 6 * s, y - 48 * s, 8 * s, shade(g, 0.25), outline=None)


def pine(c, x, y, s, r, snow=False):
    c.rect((x - 3 * s, y - 14 * s, x + 3 * s, y), "wood_dark", width=1.5)
    g = rgb("#2f6d3a")
    for i in range(3):
        top = y - (30 + i * 16) * s
        half = (22 - i * 5) * s
        c.poly([(x, top - 14 * s), (x + half, top + 16 * s), (x - half, top + 16 * s)], shade(g, i * 0.08))
        if snow:
            c.poly([(x, top - 14 * s), (x + half * 0.45, top), (x - half * 0.45, top)], "white", outline=None)


def bush(c, x, y, s, r):
    g = rgb("#4c8f36")
    for dx, rr in ((-9, 9), (0, 12), (10, 8)):
        c.circle(x + dx * s, y - rr * s, rr * s, g)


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

def hills(c, r, y_base, amp, color, width_px, bumps):
    pts = [(0, c.h)]
    for i in range(bumps + 1):
        x = width_px * i / bumps
        pts.append((x, y_base - amp * (0.4 + 0.6 * r.random())))
    pts.append((width_px, c.h))
    smooth = [pts[0]]
    for (x0, y0), (x1, y1) in zip(pts[1:-2], pts[2:-1]):
        for t in (0.0, 0.25, 0.5, 0.75):
            smooth.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * (1 - math.cos(t * math.pi)) / 2))
    smooth += pts[-2:]
    c.poly(smooth, color, width=2)


def landscape(c, land, variant=0, horizon=270, props_at=(), ground_props=0):
    """Sky, two rows of hills and a ground with specks and props; returns the rng."""
    r = random.Random(land["seed"] * 100 + variant)
    c.gradient((0, 0, c.w, horizon + 40), land["sky"][0], land["sky"][1])
    for i in range(3):
        cx, cy = r.uniform(60, c.w - 60), r.uniform(40, horizon - 120)
        cl = c.layer()
        for k in range(4):
            cl.ellipse((cx - 50 + k * 26, cy - 14 - (k % 2) * 10, cx + k * 26 + 10, cy + 16), "#ffffff", outline=None)
        c.blend(cl, 0.55)
    hills(c, r, horizon - 30, 90, land["far"], c.w, 7)
    hills(c, r, horizon + 5, 40, land["near"], c.w, 11)
    c.gradient((0, horizon + 20, c.w, c.h), land["ground"][0], land["ground"][1])
    c.line([(0, horizon + 20), (c.w, horizon + 20)], shade(land["ground"][0], -0.35), 2)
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
