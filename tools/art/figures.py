"""The body parts of every unit kind, drawn per variant as shaded vector paths, each with
its pivot.

A figure faces left (its front is -x); the player's units are mirrored by the game.
Each part function returns (picture, anchor) where anchor is the pivot as a fraction
of the picture, measured from its bottom-left corner as the armature format wants.
The heads are in heads.py, weapons and off-hand things in gear.py.
"""

import math

import vector
from draw import rgb, shade, mix
from look import Look, KINDS  # noqa: F401  (Look is the figures' public way in)
import heads
import gear

# Units are drawn this much larger than their nominal proportions, so that a figure
# nearly fills the 100-point box of a battle unit.
ZOOM = 1.2


def Pen(w, h):
    return vector.Pen(w, h, zoom=ZOOM)


def finish(pen, px, py):
    """Picture and anchor of a part whose pivot is at (px, py) from the top-left."""
    return pen.finish(), (round(px / pen.w, 4), round(1 - py / pen.h, 4))


# --- emblems: the badge of a kind on its tabard and shield from quality 4 ---------

def emblem(pen, look, cx, cy, s):
    """The kind's badge, size s, in the tier's metal."""
    color = look.gold if look.royal else rgb("white")
    k = look.emblem
    if k == "sword":
        pen.poly([(cx - s * 0.14, cy - s), (cx + s * 0.14, cy - s), (cx + s * 0.14, cy + s * 0.4),
                  (cx - s * 0.14, cy + s * 0.4)]).fill(color, width=0.8)
        pen.poly([(cx - s * 0.55, cy + s * 0.35), (cx + s * 0.55, cy + s * 0.35), (cx + s * 0.55, cy + s * 0.55),
                  (cx - s * 0.55, cy + s * 0.55)]).fill(color, width=0.8)
    elif k == "arrow":
        pen.poly([(cx, cy - s), (cx + s * 0.55, cy - s * 0.3), (cx + s * 0.15, cy - s * 0.3), (cx + s * 0.15, cy + s),
                  (cx - s * 0.15, cy + s), (cx - s * 0.15, cy - s * 0.3), (cx - s * 0.55, cy - s * 0.3)]).fill(color, width=0.8)
    elif k == "moon":
        pen.smooth([(cx + s * 0.2, cy - s), (cx - s * 0.7, cy - s * 0.3), (cx - s * 0.5, cy + s * 0.7), (cx + s * 0.4, cy + s),
                    (cx - s * 0.1, cy + s * 0.35), (cx - s * 0.15, cy - s * 0.4)]).fill(color, width=0.8)
    elif k in ("star", "sun"):
        pen.star(cx, cy, s, s * (0.42 if k == "star" else 0.6), points=5 if k == "star" else 8).fill(color, width=0.8)
        if k == "sun":
            pen.circle(cx, cy, s * 0.38).fill(look.banner, width=0.7)
    elif k == "cross":
        w = s * 0.28
        pen.poly([(cx - w, cy - s), (cx + w, cy - s), (cx + w, cy - w), (cx + s * 0.75, cy - w), (cx + s * 0.75, cy + w),
                  (cx + w, cy + w), (cx + w, cy + s), (cx - w, cy + s), (cx - w, cy + w), (cx - s * 0.75, cy + w),
                  (cx - s * 0.75, cy - w), (cx - w, cy - w)]).fill(color, width=0.8)
    elif k == "lozenge":
        pen.poly([(cx, cy - s), (cx + s * 0.6, cy), (cx, cy + s), (cx - s * 0.6, cy)]).fill(color, width=0.8)
        pen.poly([(cx, cy - s * 0.45), (cx + s * 0.27, cy), (cx, cy + s * 0.45), (cx - s * 0.27, cy)]).fill(look.banner, width=0.6)
    elif k == "flame":
        pen.smooth([(cx, cy - s), (cx + s * 0.3, cy - s * 0.2), (cx + s * 0.6, cy - s * 0.45), (cx + s * 0.55, cy + s * 0.5),
                    (cx, cy + s), (cx - s * 0.55, cy + s * 0.5), (cx - s * 0.45, cy - s * 0.1), (cx - s * 0.15, cy + s * 0.05)]).fill(color, width=0.8)
    elif k == "claws":
        for i in (-1, 0, 1):
            pen.poly([(cx + i * s * 0.45 - s * 0.12, cy - s), (cx + i * s * 0.45 + s * 0.12, cy - s),
                      (cx + i * s * 0.45 + s * 0.02, cy + s)]).fill(color, width=0.7)
    elif k == "gear":
        pen.star(cx, cy, s, s * 0.72, points=8, turn=-90).fill(color, width=0.8)
        pen.circle(cx, cy, s * 0.3).fill(look.banner, width=0.7)
    elif k == "fang":
        pen.poly([(cx - s * 0.7, cy - s * 0.6), (cx + s * 0.7, cy - s * 0.6), (cx + s * 0.25, cy + s),
                  (cx, cy - s * 0.1), (cx - s * 0.25, cy + s)]).fill(color, width=0.8)
    elif k == "eye":
        pen.smooth([(cx - s, cy), (cx, cy - s * 0.6), (cx + s, cy), (cx, cy + s * 0.6)]).fill(color, width=0.8)
        pen.circle(cx, cy, s * 0.3).fill(look.banner, width=0.6)
    elif k == "skull":
        pen.smooth([(cx - s * 0.7, cy - s * 0.1), (cx, cy - s), (cx + s * 0.7, cy - s * 0.1), (cx + s * 0.4, cy + s * 0.5),
                    (cx + s * 0.3, cy + s), (cx - s * 0.3, cy + s), (cx - s * 0.4, cy + s * 0.5)]).fill(color, width=0.8)
        for ex in (-0.28, 0.28):
            pen.circle(cx + s * ex, cy, s * 0.2).fill("ink", outline=None, flat=True)
    elif k == "bolt":
        pen.poly([(cx + s * 0.3, cy - s), (cx - s * 0.5, cy + s * 0.15), (cx - s * 0.02, cy + s * 0.15),
                  (cx - s * 0.3, cy + s), (cx + s * 0.5, cy - s * 0.15), (cx + s * 0.02, cy - s * 0.15)]).fill(color, width=0.8)


def banner_panel(pen, look, pts, emblem_at=None, s=4.0):
    """A piece of the kind's cloth edged in the quality colour, with its trim and, from quality
    4, the badge."""
    pen.poly(pts).fill(look.panel, width=1.2)
    if look.marked:
        pen.poly(pts).stroke(look.banner, 1.8)
        pen.poly(pts).stroke(look.trim, 0.7)
        pen.poly(pts).stroke(rgb("outline"), 0.4)
    if look.grand and emblem_at:
        emblem(pen, look, emblem_at[0], emblem_at[1], s)


# --- legs, arms, torso ------------------------------------------------------

def leg(look):
    lw, ll = look.size(11, 34)
    w, h = lw + 18, ll + 8
    pen = Pen(w, h)
    cx = w / 2
    knee, ankle, sole = 5 + ll * 0.48, h - 9, h - 1.5
    pen.smooth([(cx - lw / 2, 2), (cx + lw / 2, 2), (cx + lw * 0.42, knee), (cx + lw * 0.36, ankle),
                (cx - lw * 0.4, ankle), (cx - lw * 0.46, knee)], tension=0.6).fill(look.trousers, width=1.2)
    if look.scaled:
        foot = shade(look.skin, -0.15)
        pen.smooth([(cx + lw * 0.4, ankle - 3), (cx + lw * 0.5, sole), (cx - lw * 0.5 - 5, sole),
                    (cx - lw * 0.45, ankle - 2)], tension=0.5).fill(foot, width=1.2)
        for i in range(3):
            x = cx - lw * 0.5 - 5 + i * 3.2
            pen.poly([(x, sole - 2.5), (x - 2.5, sole + 0.5), (x + 1.5, sole)]).fill("parchment", width=0.7)
        return finish(pen, cx, 5)
    boot = look.metal if look.plate else shade(look.leather, -0.1)
    top = ankle - 6 - look.tier
    pen.smooth([(cx + lw * 0.42, top), (cx + lw * 0.5, sole), (cx - lw * 0.5 - 5, sole), (cx - lw * 0.5 - 5.5, sole - 3),
                (cx - lw * 0.45, ankle), (cx - lw * 0.45, top)], tension=0.45).fill(boot, width=1.2, metal=look.plate)
    pen.poly([(cx - lw * 0.5, top), (cx + lw * 0.48, top), (cx + lw * 0.5, top + 2.2), (cx - lw * 0.52, top + 2.2)]) \
        .fill(look.trim if look.tier >= 1 else look.banner if look.marked else shade(boot, -0.2), width=0.8)
    if look.marked:  # a garter of the quality colour below the knee
        pen.rrect(cx - lw * 0.47, knee + 2, cx + lw * 0.44, knee + 4.5 + look.tier * 0.6, 0.8).fill(look.banner, width=0.7)
    if look.plate or look.tier >= 2:
        pen.ellipse(cx - lw * 0.05, knee, lw * 0.42, lw * 0.36).fill(look.metal, width=1.0, metal=True)
        pen.shine([(cx - lw * 0.3, knee - 1.5), (cx - lw * 0.05, knee - lw * 0.28)], 0.8)
    elif look.tier >= 1:
        pen.ellipse(cx - lw * 0.05, knee, lw * 0.34, lw * 0.28).fill(look.leather, width=0.9)
    return finish(pen, cx, 5)


def hand_reach(look):
    """From the shoulder pivot to the middle of the fist, in pixels: where the weapon sits."""
    aw, al = look.size(9, 28)
    return (al - aw / 2) * ZOOM


def arm(look):
    aw, al = look.size(9, 28)
    w, h = aw + 18, al + 12
    pen = Pen(w, h)
    cx = w / 2
    hy = 5 + al - aw / 2  # the fist: the weapon bone sits here
    wrist = hy - aw * 0.5
    pen.smooth([(cx - aw / 2, 3), (cx + aw / 2, 3), (cx + aw * 0.42, wrist), (cx - aw * 0.4, wrist)],
               tension=0.5).fill(look.sleeve(), width=1.2)
    if look.marked:  # a band of the quality colour round the sleeve, wider as the quality grows
        band = 2.2 + 1.2 * look.tier
        y = 8 + al * 0.22
        pen.rrect(cx - aw * 0.5, y, cx + aw * 0.5, y + band, 0.8).fill(look.banner, width=0.8)
    # the cuff or bracer grows with the tier
    cuff = [look.banner if look.marked else shade(look.leather, -0.05), look.leather, look.metal, look.gold][look.tier]
    cuff_h = 3 + look.tier * 1.2
    pen.rrect(cx - aw * 0.52, wrist - cuff_h, cx + aw * 0.52, wrist + 0.5, 1.2).fill(cuff, width=0.9, metal=look.tier >= 2)
    # the fist, knuckles to the front, thumb over the grip
    hand = look.hand()
    pen.ellipse(cx - aw * 0.05, hy, aw * 0.6, aw * 0.58).fill(hand, width=1.1)
    pen.smooth([(cx - aw * 0.55, hy - aw * 0.25), (cx - aw * 0.62, hy + aw * 0.05), (cx - aw * 0.5, hy + aw * 0.35)],
               closed=False).stroke(shade(hand, -0.45), 0.7)
    pen.ellipse(cx - aw * 0.2, hy - aw * 0.38, aw * 0.3, aw * 0.2, rotation=-20).fill(shade(hand, 0.08), width=0.8)
    if look.scaled:
        for i in range(3):
            y = hy - aw * 0.3 + i * aw * 0.3
            pen.poly([(cx - aw * 0.55, y - 1), (cx - aw * 1.0, y + 0.6), (cx - aw * 0.55, y + 1.2)]).fill("parchment", width=0.6)
    pauldron(pen, look, cx, aw)
    return finish(pen, cx, 5)


def pauldron(pen, look, cx, aw):
    """The shoulder piece: none, a leather pad, a steel pauldron, a gilded one (spiked on the
    other race)."""
    if look.tier == 0 and not look.plate:
        return
    size = [0.55, 0.62, 0.85, 1.0][look.tier] * aw
    color = look.leather if look.tier == 1 and not look.plate else look.metal
    pen.smooth([(cx - size, 6), (cx - size * 0.8, 1), (cx, -0.5 + 1), (cx + size * 0.8, 1), (cx + size, 6),
                (cx + size * 0.9, 8 + size * 0.4), (cx - size * 0.9, 8 + size * 0.4)], tension=0.6).fill(color, width=1.1)
    if look.tier >= 2:
        pen.poly([(cx - size * 0.9, 6 + size * 0.4), (cx + size * 0.9, 6 + size * 0.4)], closed=False).stroke(look.banner, 1.6)
        pen.shine([(cx - size * 0.6, 3.5), (cx, 2.2)], 0.9)
        if look.race == "secret":
            for sx in (-0.45, 0.3):
                pen.poly([(cx + size * sx - 1.6, 2.5), (cx + size * sx - 0.5, -3.5 - look.tier), (cx + size * sx + 1.4, 2.5)]) \
                    .fill("parchment", width=0.7)


def torso(look):
    tw, th = look.size(26, 32)
    body = look.kind["body"]
    below = 26 * look.bh if body == "robe" else 14
    w, h = tw + 24, th + below + 10
    pen = Pen(w, h)
    cx, top, hip = w / 2, 5, th + 5
    hw = tw / 2
    DRAW_BODY[body](pen, look, cx, top, hip, hw, below)
    GARB[look.kind["garb"]](pen, look, cx, top, hip, hw)
    return finish(pen, cx, hip)


def chest(pen, color, cx, top, hip, hw, width=1.4):
    """The torso's outline: shoulders, a chest rounded to the front, the waist."""
    pen.smooth([(cx - hw + 1, top + 1), (cx + hw - 2, top), (cx + hw, top + 6), (cx + hw * 0.9, hip + 1),
                (cx - hw * 0.86, hip + 1), (cx - hw * 1.04, top + (hip - top) * 0.45), (cx - hw * 0.98, top + 5)],
               tension=0.55).fill(color, width=width)


def belt(pen, look, cx, y, hw):
    strap = look.banner if look.grand else shade(look.leather, -0.15)  # from quality 4 a sash of its colour
    pen.rrect(cx - hw * 0.95, y - 3, cx + hw * 0.92, y + 1.2, 1).fill(strap, width=0.9)
    buckle = look.gold if look.royal else look.metal
    pen.rrect(cx - hw * 0.35 - 2.2, y - 3.6, cx - hw * 0.35 + 2.2, y + 1.8, 0.8).fill(buckle, width=0.8, metal=True)


def tabard_front(pen, look, cx, top, hip, hw, width=0.55, flap=11):
    """The quality-coloured front of a tabard, from the chest down over the thighs."""
    x0, x1 = cx - hw * (width + 0.12), cx + hw * (width - 0.12)
    pts = [(x0, top + 3), (x1, top + 3), (x1 + 1, hip + flap - 2), ((x0 + x1) / 2, hip + flap), (x0 - 1, hip + flap - 2)]
    banner_panel(pen, look, pts, ((x0 + x1) / 2, top + (hip - top) * 0.42), s=min(hw * 0.45, 5.5))


def studs(pen, look, cx, top, hip, hw):
    """Quality 3 and above: a row of studs along the collar."""
    if look.tier < 1:
        return
    for i in range(5):
        x = cx - hw * 0.7 + i * hw * 0.35
        pen.circle(x, top + 2.2, 0.9 + 0.2 * look.tier).fill(look.trim, width=0.5)


def body_tunic(pen, look, cx, top, hip, hw, below):
    chest(pen, look.cloth, cx, top, hip, hw)
    tabard_front(pen, look, cx, top, hip, hw)
    belt(pen, look, cx, hip - 4, hw)
    studs(pen, look, cx, top, hip, hw)


def body_tabard(pen, look, cx, top, hip, hw, below):
    chest(pen, shade(look.metal, -0.1), cx, top, hip, hw)
    for row in range(int((hip - top) / 4)):  # the rings of the mail shirt
        y = top + 4 + row * 4
        for i in range(int(hw * 2 / 4)):
            x = cx - hw + 2 + i * 4 + (row % 2) * 2
            pen.smooth([(x - 1.5, y), (x, y + 1.5), (x + 1.5, y)], closed=False).stroke(shade(look.metal, -0.45), 0.5)
    tabard_front(pen, look, cx, top, hip, hw, width=0.75, flap=13)
    belt(pen, look, cx, hip - 4, hw)
    studs(pen, look, cx, top, hip, hw)


def body_plate(pen, look, cx, top, hip, hw, below):
    chest(pen, look.metal, cx, top, hip, hw, width=1.5)
    pen.shine([(cx - hw * 0.7, top + 6), (cx - hw * 0.8, top + (hip - top) * 0.5)], 1.3, 170)
    waist = [(cx - hw * 0.9, top + (hip - top) * 0.62), (cx, top + (hip - top) * 0.7), (cx + hw * 0.85, top + (hip - top) * 0.6)]
    if look.marked:  # an enamelled band of the quality colour across the plate
        pen.smooth(waist, closed=False).stroke(look.banner, 2.4 + look.tier)
    pen.smooth(waist, closed=False).stroke(shade(look.metal, -0.45), 0.9)
    # the surcoat over the plate, and the skirt below the belt
    x0, x1 = cx - hw * 0.62, cx + hw * 0.38
    banner_panel(pen, look, [(x0, top + 8), (x1, top + 8), (x1 + 2, hip + 12), ((x0 + x1) / 2, hip + 14), (x0 - 2, hip + 12)],
                 ((x0 + x1) / 2, top + (hip - top) * 0.45), s=min(hw * 0.5, 6))
    belt(pen, look, cx, hip - 4, hw)
    if look.race == "secret":
        for i in range(3):
            x = cx - hw * 0.6 + i * hw * 0.6
            pen.poly([(x - 1.8, top + 1.5), (x, top - 4), (x + 1.8, top + 1.5)]).fill("parchment", width=0.7)
    studs(pen, look, cx, top, hip, hw)


def body_robe(pen, look, cx, top, hip, hw, below):
    hem = hip + below - 2
    pen.smooth([(cx - hw + 1, top + 1), (cx + hw - 2, top), (cx + hw, top + 6), (cx + hw * 1.15, hip),
                (cx + hw + 7, hem), (cx - hw - 8, hem), (cx - hw * 1.12, hip), (cx - hw * 1.02, top + 6)],
               tension=0.4).fill(look.cloth, width=1.4)
    # folds of the skirt
    for f in (-0.45, 0.1, 0.6):
        pen.smooth([(cx + hw * f, hip + 2), (cx + hw * f * 1.3, hem - 3)], closed=False).stroke(shade(look.cloth, -0.35), 0.8)
    # the stole: two quality-coloured bands from the shoulders to the hem
    for x in (cx - hw * 0.55, cx + hw * 0.05):
        banner_panel(pen, look, [(x - 3.2, top + 2), (x + 3.2, top + 2), (x + 4.5, hem - 1), (x - 4.5, hem - 1)])
    hem_band = look.banner if look.marked else shade(look.cloth, -0.3)
    pen.poly([(cx - hw - 8, hem - 3.5), (cx + hw + 7, hem - 3.5)], closed=False).stroke(hem_band, 2.2 + 1.2 * look.tier)
    if look.tier:
        pen.poly([(cx - hw - 8, hem - 5.5 - 0.6 * look.tier), (cx + hw + 7, hem - 5.5 - 0.6 * look.tier)], closed=False).stroke(look.trim, 0.9)
    pen.rrect(cx - hw * 0.95, hip - 5, cx + hw * 0.95, hip - 2, 1).fill(shade(look.leather, -0.1), width=0.8)
    if look.grand:
        emblem(pen, look, cx - hw * 0.25, top + (hip - top) * 0.4, min(hw * 0.4, 5))
    studs(pen, look, cx, top, hip, hw)


def body_rags(pen, look, cx, top, hip, hw, below):
    chest(pen, look.cloth, cx, top, hip, hw)
    # the ragged hem over the thighs
    pts = [(cx - hw * 0.9, hip - 2)]
    for i in range(6):
        x = cx - hw * 0.9 + (i + 0.5) * hw * 1.8 / 6
        pts += [(x, hip + 6 + (i % 2) * 2.5), (cx - hw * 0.9 + (i + 1) * hw * 1.8 / 6, hip + 1)]
    pen.poly(pts).fill(look.cloth, width=1.1)
    # a loincloth and a sash in the quality colour
    banner_panel(pen, look, [(cx - hw * 0.45, hip - 3), (cx + hw * 0.15, hip - 3), (cx + hw * 0.2, hip + 12),
                             (cx - hw * 0.15, hip + 9), (cx - hw * 0.5, hip + 12)])
    banner_panel(pen, look, [(cx - hw * 0.9, top + 3), (cx - hw * 0.55, top + 1), (cx + hw * 0.9, hip - 6), (cx + hw * 0.6, hip - 2)],
                 (cx, top + (hip - top) * 0.45), s=min(hw * 0.42, 4.5))
    pen.rrect(cx - hw * 0.95, hip - 5, cx + hw * 0.92, hip - 2.5, 1).fill(rgb("#8a7a52"), width=0.7)
    studs(pen, look, cx, top, hip, hw)


def body_scales(pen, look, cx, top, hip, hw, below):
    chest(pen, look.skin, cx, top, hip, hw)
    belly = shade(look.skin, 0.4)
    pen.smooth([(cx - hw * 0.95, top + 6), (cx - hw * 0.2, top + 4), (cx - hw * 0.15, hip - 1), (cx - hw * 0.8, hip)],
               tension=0.5).fill(belly, width=0.9)
    for i in range(5):
        y = top + 8 + i * (hip - top - 10) / 5
        pen.smooth([(cx - hw * 0.95, y), (cx - hw * 0.55, y + 1.5), (cx - hw * 0.2, y)], closed=False).stroke(shade(belly, -0.35), 0.7)
    # a harness and a war-cloth in the quality colour
    banner_panel(pen, look, [(cx - hw * 0.9, top + 2), (cx - hw * 0.6, top), (cx + hw * 0.95, hip - 4), (cx + hw * 0.7, hip)],
                 (cx + hw * 0.05, top + (hip - top) * 0.5), s=min(hw * 0.4, 5))
    banner_panel(pen, look, [(cx - hw * 0.7, hip - 3), (cx + hw * 0.3, hip - 3), (cx + hw * 0.25, hip + 12), (cx - hw * 0.2, hip + 9),
                             (cx - hw * 0.65, hip + 12)])
    studs(pen, look, cx, top, hip, hw)


# --- the clothing over each kind's torso: what tells the kinds apart before the colours -----

def garb_gambeson(pen, look, cx, top, hip, hw):
    """The foot soldier's quilted coat: stitched rows and a baldric for the sword."""
    for i in range(1, 5):
        y = top + (hip - top) * i / 5
        pen.smooth([(cx - hw * 0.95, y), (cx, y + 1), (cx + hw * 0.88, y - 0.5)], closed=False).stroke(shade(look.cloth, -0.4), 0.7)
    pen.poly([(cx + hw * 0.7, top + 1), (cx + hw * 0.95, top + 3), (cx - hw * 0.8, hip - 2), (cx - hw * 0.98, hip - 5)]) \
        .fill(shade(look.leather, -0.05), width=0.8)


def garb_jerkin(pen, look, cx, top, hip, hw):
    """The archer's laced leather jerkin, open over the tunic."""
    for x0, x1 in ((cx - hw * 1.0, cx - hw * 0.35), (cx + hw * 0.1, cx + hw * 0.92)):
        pen.smooth([(x0, top + 3), (x1, top + 2), (x1 + 0.5, hip + 2), (x0 - 0.5, hip + 2)], tension=0.3) \
            .fill(look.leather, width=1.0)
    for i in range(4):  # the lacing across the opening
        y = top + 6 + i * (hip - top - 8) / 4
        pen.poly([(cx - hw * 0.38, y), (cx + hw * 0.12, y + 2.5)], closed=False).stroke(STRING_LIGHT, 0.7)
        pen.poly([(cx - hw * 0.38, y + 2.5), (cx + hw * 0.12, y)], closed=False).stroke(STRING_LIGHT, 0.7)


def garb_wraps(pen, look, cx, top, hip, hw):
    """The assassin's close wrappings: two crossed straps with throwing knives."""
    strap = shade(look.leather, -0.35)
    for a, b in (((cx - hw, top + 2), (cx + hw * 0.9, hip - 3)), ((cx + hw * 0.85, top + 1), (cx - hw * 0.95, hip - 4))):
        pen.rod([a, b], strap, 2.6, edge=0.6)
    for i in range(3):
        x = cx + hw * (0.25 + i * 0.18)
        pen.poly([(x, top + 5 + i * 3), (x + 1.2, top + 1 + i * 3), (x + 2.4, top + 5 + i * 3)]).fill(rgb("steel"), width=0.5)
    pen.circle(cx - hw * 0.05, top + (hip - top) * 0.5, 1.8).fill(look.metal, width=0.6, metal=True)


def garb_mantle(pen, look, cx, top, hip, hw):
    """The wizard's high collar and a mantle over the shoulders, sewn with stars."""
    pen.smooth([(cx - hw * 1.05, top + 1), (cx - hw * 0.6, top - 3), (cx + hw * 0.7, top - 3), (cx + hw * 1.05, top + 1),
                (cx + hw * 0.9, top + (hip - top) * 0.42), (cx - hw * 0.2, top + (hip - top) * 0.32),
                (cx - hw * 1.0, top + (hip - top) * 0.4)], tension=0.5).fill(look.hood, width=1.1)
    for i, (fx, fy) in enumerate(((-0.6, 0.18), (0.15, 0.12), (0.6, 0.22))):
        pen.star(cx + hw * fx, top + (hip - top) * fy, 1.8 + 0.3 * i, 0.8, points=4).fill(rgb("#f4e27a"), width=0.3)


def garb_surcoat(pen, look, cx, top, hip, hw):
    """The knight's gorget of plate over the surcoat."""
    pen.smooth([(cx - hw * 0.9, top + 1), (cx + hw * 0.9, top + 1), (cx + hw * 0.7, top + 6), (cx - hw * 0.75, top + 6)],
               tension=0.4).fill(shade(look.metal, 0.1), width=1.0)
    pen.shine([(cx - hw * 0.6, top + 2.5), (cx - hw * 0.1, top + 2.5)], 0.8)


def garb_brigandine(pen, look, cx, top, hip, hw):
    """The pikeman's riveted brigandine over the mail: rows of rivets on a leather breast."""
    pen.smooth([(cx - hw * 0.95, top + 4), (cx + hw * 0.85, top + 4), (cx + hw * 0.8, hip - 4), (cx - hw * 0.9, hip - 4)],
               tension=0.2).fill(shade(look.leather, 0.05), width=1.0)
    for row in range(3):
        y = top + 7 + row * (hip - top - 12) / 3
        for i in range(4):
            pen.circle(cx - hw * 0.7 + i * hw * 0.45, y, 0.8).fill(look.metal, width=0.3, metal=True)


def garb_chasuble(pen, look, cx, top, hip, hw):
    """The priest's embroidered yoke with a sun-gold cross band."""
    gold = look.hood
    pen.smooth([(cx - hw * 1.0, top + 1), (cx + hw * 1.0, top + 1), (cx + hw * 0.2, top + 10), (cx - hw * 0.4, top + 10)],
               tension=0.4).fill(gold, width=0.9)
    pen.rrect(cx - hw * 0.22, top + 8, cx + hw * 0.02, hip + 14, 0.6).fill(gold, width=0.7)


def garb_harness(pen, look, cx, top, hip, hw):
    """The beast's war-harness: a broad collar with rings."""
    pen.smooth([(cx - hw * 0.95, top + 2), (cx + hw * 0.9, top + 1), (cx + hw * 0.85, top + 5), (cx - hw * 0.9, top + 6)],
               tension=0.3).fill(shade(look.leather, -0.2), width=0.9)
    for fx in (-0.55, 0.05, 0.6):
        pen.circle(cx + hw * fx, top + 5, 1.6).stroke(look.metal, 0.9)


def garb_apron(pen, look, cx, top, hip, hw):
    """The gnome miner's leather apron on braces, with a pocket of tools."""
    braces = look.banner if look.marked else shade(look.leather, -0.2)
    for fx in (-0.55, 0.35):
        pen.rod([(cx + hw * fx, top), (cx + hw * fx * 0.7, top + (hip - top) * 0.45)], braces, 1.6, edge=0.5)
    pen.smooth([(cx - hw * 0.9, top + (hip - top) * 0.42), (cx + hw * 0.7, top + (hip - top) * 0.42), (cx + hw * 0.75, hip + 10),
                (cx - hw * 0.95, hip + 10)], tension=0.2).fill(mix(shade(look.leather, 0.15), look.banner, 0.25 * look.marked + 0.1 * look.tier), width=1.0)
    if look.marked:
        pen.poly([(cx - hw * 0.95, hip + 8.5), (cx + hw * 0.75, hip + 8.5)], closed=False).stroke(look.banner, 2.0)
    pen.rrect(cx - hw * 0.55, hip - 4, cx - hw * 0.05, hip + 2, 0.8).fill(shade(look.leather, -0.1), width=0.7)
    pen.rod([(cx - hw * 0.42, hip - 7), (cx - hw * 0.4, hip - 3)], rgb("steel"), 1.0, edge=0.4)


def garb_patches(pen, look, cx, top, hip, hw):
    """The goblin's rags: mismatched patches, coarse stitches and a rope for a belt."""
    for (fx, fy, c) in ((-0.7, 0.25, 0.25), (0.25, 0.55, -0.25), (-0.2, 0.75, 0.15)):
        x, y = cx + hw * fx, top + (hip - top) * fy
        pen.poly([(x - 3, y - 2.5), (x + 3.2, y - 3), (x + 3, y + 2.8), (x - 2.8, y + 2.5)]).fill(shade(look.cloth, c), width=0.7)
        pen.poly([(x - 1.5, y - 3.5), (x - 1.5, y - 1.5)], closed=False).stroke(rgb("parchment"), 0.5)
    rope = look.banner if look.marked else rgb("#b09a62")
    pen.smooth([(cx - hw * 0.95, hip - 4), (cx, hip - 2.5), (cx + hw * 0.9, hip - 4.5)], closed=False).stroke(rope, 1.8)
    pen.rod([(cx - hw * 0.3, hip - 3), (cx - hw * 0.45, hip + 5)], rgb("#b09a62"), 1.2, edge=0.4)


def garb_fur(pen, look, cx, top, hip, hw):
    """The orc warlord's fur collar over the plate."""
    fur = rgb("#6a5440")
    pts = []
    for i in range(9):
        x = cx - hw * 1.05 + i * hw * 2.1 / 8
        pts.append((x, top - 2 - (i % 2) * 2))
    pts += [(cx + hw * 1.0, top + 5)] + [(cx + hw * (0.8 - i * 0.4), top + 6 + (i % 2) * 2.5) for i in range(5)]
    pen.smooth(pts, tension=0.3).fill(fur, width=1.0)


def garb_bones(pen, look, cx, top, hip, hw):
    """The necromancer's necklace of small bones and a skull pendant."""
    pen.smooth([(cx - hw * 0.9, top + 2), (cx - hw * 0.3, top + (hip - top) * 0.38), (cx + hw * 0.7, top + 2)], closed=False) \
        .stroke(rgb("ink"), 0.6)
    for i in range(5):
        u = (i + 0.5) / 5
        x = cx - hw * 0.9 + u * hw * 1.6
        y = top + 2 + math.sin(u * math.pi) * (hip - top) * 0.34
        pen.ellipse(x, y, 1.0, 1.8).fill(rgb("parchment"), width=0.4)
    pen.circle(cx - hw * 0.25, top + (hip - top) * 0.45, 2.4).fill(rgb("parchment"), width=0.6)


def garb_bandolier(pen, look, cx, top, hip, hw):
    """The goblin shooter's bandolier of bolts across the chest."""
    pen.rod([(cx + hw * 0.9, top + 1), (cx - hw * 0.95, hip - 3)], shade(look.leather, -0.1), 3.0, edge=0.6)
    for i in range(4):
        u = (i + 0.6) / 4.4
        x, y = cx + hw * (0.9 - 1.85 * u), top + 1 + (hip - top - 4) * u
        pen.rod([(x, y - 3), (x + 0.5, y + 1)], WOOD_LIGHT, 0.9, edge=0.3)
        pen.poly([(x - 1, y - 3), (x + 0.3, y - 5.5), (x + 1.3, y - 3)]).fill(rgb("steel"), width=0.3)


GARB = {"gambeson": garb_gambeson, "jerkin": garb_jerkin, "wraps": garb_wraps, "mantle": garb_mantle,
        "surcoat": garb_surcoat, "brigandine": garb_brigandine, "chasuble": garb_chasuble, "harness": garb_harness,
        "apron": garb_apron, "patches": garb_patches, "fur": garb_fur, "bones": garb_bones, "bandolier": garb_bandolier}
STRING_LIGHT = rgb("#f4ead2")
WOOD_LIGHT = rgb("wood")


DRAW_BODY = {"tunic": body_tunic, "tabard": body_tabard, "plate": body_plate, "robe": body_robe,
             "rags": body_rags, "scales": body_scales}


def cape(look):
    """From quality 4: a cloak in the quality colour, longer and gold-edged at 5."""
    tw, th = look.size(28, 52 + 6 * (look.tier - 2))
    w, h = tw + 14, th + 8
    pen = Pen(w, h)
    color = mix(shade(look.cloth, 0.05), look.banner, 0.3)  # the kind's cloth, lined in the quality colour
    pts = [(7, 4), (w - 7, 4), (w - 2, h - 5), (w * 0.7, h - 9), (w * 0.45, h - 3), (w * 0.2, h - 8), (2, h - 5)]
    pen.smooth(pts, tension=0.35).fill(shade(color, -0.15), width=1.4)
    for f in (0.3, 0.55, 0.78):
        pen.smooth([(w * f, 8), (w * f + 1, h - 8)], closed=False).stroke(shade(color, -0.45), 0.8)
    edge = look.gold if look.royal else rgb("silver")
    pen.smooth(pts[2:], closed=False, tension=0.35).stroke(look.banner, 2.2)
    pen.poly([(7, 5), (w - 7, 5)], closed=False).stroke(edge, 2.6)
    if look.royal:
        pen.smooth(pts, tension=0.35).stroke(look.gold, 1.2)
        emblem(pen, look, w / 2, h * 0.45, min(w * 0.18, 6))
    return finish(pen, w / 2, 6)


def wing(look):
    s = look.bw
    w, h = 52 * s, 46 * s
    pen = Pen(w, h)
    bone_c = shade(look.skin, -0.3)
    membrane = mix(shade(look.skin, -0.1), look.banner, 0.25 + 0.1 * look.tier)
    root = (w - 7, h - 10)
    tips = [(w * 0.04, h * 0.22), (w * 0.06, h * 0.58), (w * 0.24, h * 0.9)]
    pts = [root, (w * 0.55, 3), tips[0], (w * 0.2, h * 0.42), tips[1], (w * 0.32, h * 0.7), tips[2], (w * 0.6, h * 0.78)]
    pen.poly(pts).fill(membrane, width=1.4)
    for t in tips:
        pen.rod([(w * 0.55, 4), t], bone_c, 1.3, edge=0.5)
    pen.rod([root, (w * 0.55, 3)], bone_c, 2.6, edge=0.7)
    pen.poly([(w * 0.55, 3), (w * 0.5, -0.5 + 1), (w * 0.6, 3.5)]).fill("parchment", width=0.6)
    if look.grand:
        pen.rod([root, (w * 0.55, 3)], look.gold if look.royal else look.banner, 1.4, outline=None)
    return finish(pen, w - 8, h - 10)


def tail(look):
    s = look.bw
    w, h = 46 * s, 26 * s
    pen = Pen(w, h)
    pen.smooth([(4, 7), (w * 0.45, 9), (w - 10, h * 0.42), (w - 3, h - 6), (w * 0.72, h * 0.62), (w * 0.4, h * 0.55), (4, 17)],
               tension=0.6).fill(look.skin, width=1.3)
    for i in range(4):
        x = 10 + i * (w - 22) / 4
        pen.poly([(x, 8.5 + i * 1.2), (x + 3, 4 + i * 1.2), (x + 5, 9 + i * 1.4)]).fill(shade(look.skin, -0.35), width=0.6)
    tip = look.gold if look.royal else shade(look.skin, -0.35)
    pen.poly([(w - 11, h * 0.5), (w - 1, h - 3), (w - 16, h - 2)]).fill(tip, width=0.9)
    return finish(pen, 6, 12)


def aura(look):
    w, h = 96, 44
    pen = Pen(w, h)
    pen.push(w / 2, h / 2, sx=1.0, sy=h / w)
    pen.glow(0, 0, w / 2, look.banner, alpha=170)
    pen.glow(0, 0, w / 3.2, look.gold, alpha=120)
    pen.pop()
    return finish(pen, w / 2, h / 2)


def weapon(look, which=None):
    return gear.weapon(look, which, Pen, finish)


def unloaded_weapon(look):
    return gear.unloaded(look, Pen, finish)


def spark(look):
    """The flash at a staff's head when a spell is cast."""
    w = 60
    pen = Pen(w, w)
    color = rgb("#b6ff6a") if look.kind["weapon"] == "staff_skull" else look.gold if look.kind["weapon"] == "staff_sun" \
        else rgb("#8fd0ff")
    pen.glow(w / 2, w / 2, w / 2, color, alpha=230)
    pen.star(w / 2, w / 2, w * 0.34, w * 0.08, points=4, turn=-90).fill(rgb("white"), outline=None, flat=True)
    pen.star(w / 2, w / 2, w * 0.22, w * 0.06, points=4, turn=-45).fill(rgb("white"), outline=None, flat=True)
    return finish(pen, w / 2, w / 2)


def staff_head(look, picture, anchor):
    """Where a staff's head is from its pivot, along the weapon (pixels, up)."""
    return picture.height * (1 - anchor[1]) - 10 * ZOOM


def offhand(look):
    return gear.offhand(look, Pen, finish, banner_panel, emblem)


def head(look):
    return heads.head(look, Pen, finish)


def portrait(look, size=84):
    """A bust of the kind for the hero lists, on the quality colour of its frame: the kind's own
    torso and clothing (drawn as on the figure, enlarged), its upper arms, and from quality 4
    its pauldrons in polished metal."""
    pen = vector.Pen(size, size, zoom=1.0)
    bg = look.banner if look.tier >= 1 else rgb("parchment_dark")
    pen.rrect(2, 2, size - 2, size - 2, 10).fill(shade(bg, -0.12), outline=None)
    pen.glow(size / 2, size * 0.42, size * 0.46, shade(bg, 0.55), alpha=200)
    cx = size / 2
    tw, th = look.size(26, 32)
    k = size * 0.62 / tw  # the shoulders fill most of the frame's width
    top = size * 0.7
    for sx in (-1, 1):  # the upper arms behind the chest
        pen.ellipse(cx + sx * tw * k * 0.47, top + th * k * 0.28, tw * k * 0.17, th * k * 0.3).fill(look.sleeve(), width=1.4)
    pen.push(cx, top, sx=k, sy=k)
    body = look.kind["body"]
    DRAW_BODY[body](pen, look, 0, 0, th, tw / 2, 26 * look.bh if body == "robe" else 14)
    GARB[look.kind["garb"]](pen, look, 0, 0, th, tw / 2)
    pen.pop()
    if look.grand:
        for sx in (-1, 1):
            x = cx + sx * tw * k * 0.45
            pen.ellipse(x, top + 4, tw * k * 0.2, 7).fill(look.metal, width=1.2, metal=True)
            pen.shine([(x - tw * k * 0.12, top + 1.5), (x, top - 1.5)], 1.0, 200)
    tall = look.kind["head"] in heads.TALL
    heads.head_shape(pen, look, cx + size * 0.03, size * (0.58 if tall else 0.5), size * (0.17 if tall else 0.2))
    pen.rrect(2, 2, size - 2, size - 2, 10).stroke(shade(bg, -0.5), 3)
    return pen.finish()
