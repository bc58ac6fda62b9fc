"""The props of the campaign map drawn as vector shapes: trees, pines, hills, mountains, rocks,
fields and haystacks, the dead wood, spikes, ruins and ash peaks of the wasteland. Each is drawn
standing on its foot point (x, y) at size s (1 is a tree about 26 pixels tall)."""

import math

from draw import rgb, shade, mix

GRASS = rgb("#7cb65a")
TRUNK = rgb("#6e4a2a")


def tree(pen, x, y, s, r):
    green = mix(rgb("#4f8f3a"), rgb("#6fa83c"), r.random())
    pen.rod([(x, y), (x, y - 9 * s)], TRUNK, 2.6 * s, edge=0.7)
    for dx, dy, rr in ((-4, -12, 6.5), (4, -13, 6.0), (0, -18, 7.0)):
        pen.circle(x + dx * s, y + dy * s, rr * s).fill(green, width=1.0)
    pen.glow(x - 2.5 * s, y - 19 * s, 4 * s, shade(green, 0.45), alpha=150)


def pine(pen, x, y, s, r):
    green = mix(rgb("#2f6a3a"), rgb("#3f7a44"), r.random())
    pen.rod([(x, y), (x, y - 6 * s)], TRUNK, 2.4 * s, edge=0.7)
    for i, (w, top) in enumerate(((9, 14), (7.5, 20), (5.5, 26))):
        base = y - 4 * s - i * 6 * s
        pen.poly([(x - w * s, base), (x, y - top * s - 4 * s), (x + w * s, base)]).fill(green, width=1.0)
    if r.random() < 0.3:
        pen.poly([(x - 2.5 * s, y - 24 * s), (x, y - 30 * s), (x + 2.5 * s, y - 24 * s)]).fill("white", outline=None, flat=True)


def hill(pen, x, y, s, r):
    w, h = 22 * s, 11 * s
    pen.smooth([(x - w, y), (x - w * 0.5, y - h * 0.8), (x + w * 0.1, y - h), (x + w * 0.6, y - h * 0.6), (x + w, y)], tension=0.6) \
        .fill(shade(GRASS, -0.1), width=1.1)
    pen.smooth([(x - w * 0.55, y - h * 0.55), (x - w * 0.1, y - h * 0.85)], closed=False).stroke(shade(GRASS, 0.35), 1.4)


def _ridge(x, y, w, h, peak_at, r, bumps):
    """The outline of a mountain from its left foot over its peaks to its right foot: a main
    peak at `peak_at` (0..1 across), `bumps` lower summits, every slope a little ragged."""
    summits = [(peak_at, 1.0)]
    for _ in range(bumps):
        u = r.uniform(0.12, 0.88)
        if abs(u - peak_at) > 0.18:
            summits.append((u, r.uniform(0.45, 0.75)))
    summits.sort()
    pts = [(x - w, y)]
    last_u = 0.0
    for u, top in summits:
        mid = (last_u + u) / 2
        if last_u > 0:          # the saddle between two summits
            pts.append((x - w + 2 * w * mid, y - h * top * r.uniform(0.55, 0.7)))
        else:
            pts.append((x - w + 2 * w * (u * 0.5), y - h * top * r.uniform(0.4, 0.6)))
        pts.append((x - w + 2 * w * u, y - h * top))
        last_u = u
    pts.append((x - w + 2 * w * (last_u + (1 - last_u) * 0.5), y - h * summits[-1][1] * r.uniform(0.35, 0.55)))
    pts.append((x + w, y))
    return pts, [(x - w + 2 * w * u, y - h * top) for u, top in summits]


def mountain(pen, x, y, s, r, rock=rgb("#8c8478"), snow=rgb("#f4f1ea"), lava=None):
    """A mountain of its own shape: broad or steep, one peak or a short ridge, lit from the
    upper left with each summit's far face in shadow, snow (or a crater of lava) only on the
    tall ones."""
    w = (18 + 12 * r.random()) * s
    h = w * r.uniform(0.95, 1.6)
    rock = shade(rock, r.uniform(-0.2, 0.16))
    outline, peaks = _ridge(x, y, w, h, r.uniform(0.35, 0.65), r, r.choice((0, 1, 1, 2)))
    pen.poly(outline).fill(rock, outline=None, flat=True)
    pen.cr.save()
    pen.poly(outline)
    pen.cr.clip()
    pen.poly([(x - w, y), (x - w, y - h * 0.25), (x + w, y - h * 0.1), (x + w, y)]) \
        .fill(shade(rock, -0.12), outline=None, flat=True)
    for px, py in peaks:
        saddle = next((p for p in outline if p[0] > px + 0.5 and p[1] > py), (x + w, y))
        fold = [(px, py), (px + w * r.uniform(0.0, 0.12), py + (y - py) * 0.5), (px + w * r.uniform(0.05, 0.3), y + 1)]
        pen.poly(fold + [(saddle[0] + w * 0.4, y + 1), (saddle[0], saddle[1]), (px + 0.1, py - 0.5)]) \
            .fill(shade(rock, -0.34), outline=None, flat=True)
        pen.smooth([(px - w * 0.05, py + (y - py) * 0.25), (px - w * 0.25, py + (y - py) * 0.6)], closed=False) \
            .stroke(shade(rock, 0.3), 1.0 * s)
    top_x, top_y = min(peaks, key=lambda p: p[1])
    if lava and (s > 1.3 or r.random() < 0.2):
        _crater(pen, top_x, top_y, w, y, s, r, rock, lava)
    elif lava:
        lava = None
    elif h > 30 * s * 1.1 or r.random() < 0.3:
        line = top_y + (y - top_y) * r.uniform(0.25, 0.38)
        edge = [(x + w + 2, line)]
        for k in range(9, -1, -1):
            edge.append((x - w + 2 * w * k / 9.0, line + r.uniform(-2.5, 3.5) * s))
        pen.poly([(x - w - 2, top_y - 3), (x + w + 2, top_y - 3)] + edge).fill(snow, outline=None, flat=True)
        pen.poly([(top_x, top_y - 3), (x + w + 2, top_y - 3), (x + w + 2, y), (top_x + w * 0.1, y)]) \
            .fill((60, 70, 100, 60), outline=None, flat=True)
    pen.cr.restore()
    pen.poly(outline, closed=False).stroke(rgb("outline"), 1.1)
    if lava:
        pen.glow(top_x, top_y, 10 * s, lava, alpha=150)


def _crater(pen, px, py, w, y, s, r, rock, lava):
    """A volcano's top: the dark mouth and one to three streams running down its flanks."""
    mouth = w * 0.18
    pen.ellipse(px, py + 1.5 * s, mouth, 2.2 * s).fill(shade(rock, -0.55), outline=None, flat=True)
    for _ in range(r.choice((1, 2, 3))):
        dx = r.uniform(-0.7, 0.7) * mouth
        stream = [(px + dx, py + 1.5 * s), (px + dx * 1.6 + r.uniform(-3, 3) * s, py + (y - py) * 0.4),
                  (px + dx * 2.2 + r.uniform(-6, 6) * s, py + (y - py) * r.uniform(0.6, 0.9))]
        pen.smooth(stream, closed=False).stroke(lava, r.uniform(1.2, 2.2) * s)
    pen.ellipse(px, py + 1.5 * s, mouth * 0.7, 1.4 * s).fill(lava, outline=None, flat=True)


def ash_peak(pen, x, y, s, r):
    mountain(pen, x, y, s, r, rock=rgb("#4a3f3a"), lava=rgb("#e8632f"))


def rock(pen, x, y, s, r):
    c = mix(rgb("#9a9a92"), rgb("#7e7a72"), r.random())
    pen.smooth([(x - 6 * s, y), (x - 4 * s, y - 5 * s), (x + 1 * s, y - 6.5 * s), (x + 6 * s, y - 3 * s), (x + 6.5 * s, y)], tension=0.5) \
        .fill(c, width=1.0)


def field(pen, x, y, s, r):
    """A wheat field: a rounded patch with furrows following its shape."""
    w, h = (16 + 6 * r.random()) * s, (8 + 3 * r.random()) * s
    tilt = (r.random() - 0.5) * 20
    pen.push(x, y - h, rotation=tilt)
    pen.smooth([(-w, 0), (-w * 0.6, -h), (w * 0.5, -h * 0.9), (w, h * 0.1), (w * 0.6, h), (-w * 0.7, h * 0.9)], tension=0.7) \
        .fill(rgb("#d9bc5a"), outline=shade(rgb("#b89a40"), -0.2), width=1.0)
    for k in range(-2, 3):
        pen.smooth([(-w * 0.7, k * h * 0.32), (0, k * h * 0.32 - 1.2 * s), (w * 0.7, k * h * 0.32)], closed=False) \
            .stroke(rgb("#b89a40"), 0.9)
    pen.pop()


def haystack(pen, x, y, s, r):
    pen.smooth([(x - 5 * s, y), (x - 4 * s, y - 5 * s), (x, y - 8 * s), (x + 4 * s, y - 5 * s), (x + 5 * s, y)], tension=0.6) \
        .fill(rgb("#e0c060"), width=1.0)
    pen.smooth([(x - 3 * s, y - 4 * s), (x + 2 * s, y - 5.5 * s)], closed=False).stroke(rgb("#b89a40"), 0.8)


def dead_tree(pen, x, y, s, r):
    """A bare tree, leaning and forked its own way."""
    wood = mix(rgb("#4a3a30"), rgb("#2e2420"), r.random())
    h = r.uniform(13, 21) * s
    lean = r.uniform(-3, 3) * s
    trunk = [(x, y), (x + lean * 0.4, y - h * 0.5), (x + lean, y - h)]
    pen.rod(trunk, wood, 2.4 * s, edge=0.6)
    for _ in range(r.choice((2, 3, 4))):
        u = r.uniform(0.35, 0.9)
        bx, by = x + lean * u, y - h * u
        side = r.choice((-1, 1))
        tip = (bx + side * r.uniform(4, 8) * s, by - r.uniform(3, 7) * s)
        pen.rod([(bx, by), ((bx + tip[0]) / 2, (by + tip[1]) / 2 + s), tip], wood, 1.2 * s, edge=0.5)


def ruin(pen, x, y, s, r):
    """What is left of a house or a shrine: broken walls of blocks, a stump of a column and
    rubble, grey stone in the ash."""
    stone = mix(rgb("#9a928a"), rgb("#7a726c"), r.random())
    w = r.uniform(10, 16) * s
    pen.ellipse(x, y, w * 1.2, 3.5 * s).fill((40, 32, 30, 110), outline=None, flat=True)
    heights = [r.uniform(3, 12) * s for _ in range(4)]
    top = [(x - w + 2 * w * k / 3.0, y - 2 * s - heights[k]) for k in range(4)]
    wall = [(x - w, y - 2 * s)] + [p for k, p in enumerate(top) for p in (p, (p[0] + w * 0.3, p[1] + r.uniform(1, 4) * s))][:-1] + [(x + w, y - 2 * s)]
    pen.poly(wall).fill(stone, width=0.9)
    for k in range(1, 4):
        cx = x - w + 2 * w * k / 4.0
        pen.poly([(cx, y - 2 * s), (cx, y - 2 * s - min(heights[k - 1], heights[k]) * 0.8)], closed=False).stroke(shade(stone, -0.35), 0.7)
    if r.random() < 0.6:
        cx = x + r.choice((-1, 1)) * w * 1.15
        pen.rrect(cx - 2 * s, y - r.uniform(8, 16) * s, cx + 2 * s, y, 0.8 * s).fill(shade(stone, 0.1), width=0.9)
    for _ in range(3):
        rx = x + r.uniform(-1.3, 1.3) * w
        pen.ellipse(rx, y + r.uniform(-1, 2) * s, r.uniform(1.5, 3) * s, r.uniform(1, 2) * s).fill(stone, width=0.7)


def spike(pen, x, y, s, r):
    c = rgb("#5a4a44")
    pen.poly([(x - 3.5 * s, y), (x - 0.5 * s, y - (14 + 6 * r.random()) * s), (x + 3.5 * s, y)]).fill(c, width=1.0)


PROPS = {"tree": tree, "pine": pine, "hill": hill, "mountain": mountain, "ash_peak": ash_peak, "rock": rock,
         "field": field, "haystack": haystack, "dead_tree": dead_tree, "spike": spike, "ruin": ruin}


def reach(kind, s):
    """How far a prop spreads from its foot, for keeping it off roads and cities."""
    return {"mountain": 26, "ash_peak": 26, "hill": 22, "field": 22, "ruin": 18}.get(kind, 10) * s
