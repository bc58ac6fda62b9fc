"""The props of the campaign map drawn as vector shapes: trees, pines, hills, mountains, rocks,
fields and haystacks, the dead wood, spikes and ash peaks of the wasteland. Each is drawn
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


def mountain(pen, x, y, s, r, rock=rgb("#8c8478"), snow=rgb("#f4f1ea"), lava=None):
    w, h = 24 * s, (30 + 8 * r.random()) * s
    peak = (x + (r.random() - 0.5) * 6 * s, y - h)
    shoulder = (x + w * 0.55, y - h * 0.45)
    pen.poly([(x - w, y), (x - w * 0.45, y - h * 0.55), peak, shoulder, (x + w, y)]).fill(rock, width=1.2)
    pen.poly([peak, shoulder, (x + w, y), (x + w * 0.1, y)]).fill(shade(rock, -0.3), outline=None, flat=True)
    pen.poly([(x - w, y), (x - w * 0.45, y - h * 0.55), peak, shoulder, (x + w, y)], closed=True).stroke(rgb("outline"), 1.2)
    cap = lava or snow
    pen.poly([peak, (peak[0] - 5.5 * s, peak[1] + 9 * s), (peak[0] - 2 * s, peak[1] + 7 * s), (peak[0] + 1.5 * s, peak[1] + 10 * s),
              (peak[0] + 5 * s, peak[1] + 8 * s)]).fill(cap, outline=None, flat=True)
    if lava:
        pen.glow(peak[0], peak[1] + 2 * s, 9 * s, lava, alpha=140)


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
    wood = rgb("#4a3a30")
    pen.rod([(x, y), (x + 1 * s, y - 10 * s), (x - 1 * s, y - 18 * s)], wood, 2.4 * s, edge=0.7)
    for sx, h in ((-1, 12), (1, 9), (1, 15)):
        pen.rod([(x, y - h * s), (x + sx * 6 * s, y - (h + 5) * s)], wood, 1.3 * s, edge=0.5)


def spike(pen, x, y, s, r):
    c = rgb("#5a4a44")
    pen.poly([(x - 3.5 * s, y), (x - 0.5 * s, y - (14 + 6 * r.random()) * s), (x + 3.5 * s, y)]).fill(c, width=1.0)


PROPS = {"tree": tree, "pine": pine, "hill": hill, "mountain": mountain, "ash_peak": ash_peak, "rock": rock,
         "field": field, "haystack": haystack, "dead_tree": dead_tree, "spike": spike}


def reach(kind, s):
    """How far a prop spreads from its foot, for keeping it off roads and cities."""
    return {"mountain": 26, "ash_peak": 26, "hill": 22, "field": 22}.get(kind, 10) * s
