"""The body parts of every unit kind, drawn per variant, each with its pivot.

A figure faces left (its front is -x); the player's units are mirrored by the game.
Each part function returns (picture, anchor) where anchor is the pivot as a fraction
of the picture, measured from its bottom-left corner as the armature format wants.
"""

import math

import draw
from draw import rgb, shade, mix, PALETTE
import catalog

# Units are drawn this much larger than their nominal proportions, so that a figure
# nearly fills the 100-point box of a battle unit.
ZOOM = 1.2


def Canvas(w, h):
    return draw.Canvas(w, h, zoom=ZOOM)


UNITS = catalog.load_json("art", "units.json")
KINDS = UNITS["kinds"]


class Look:
    """Colours and proportions of one kind in one variant."""

    def __init__(self, stem, variant):
        k = KINDS[stem]
        race = PALETTE[k["race"]]
        self.stem, self.variant, self.kind = stem, variant, k
        self.race = k["race"]
        self.bw, self.bh = k["build"]
        self.skin = rgb(k.get("skin", race["skin"]))
        self.cloth = rgb(k.get("cloth", race["cloth"]))
        self.hood = rgb(k.get("hood", race["cloth_dark"]))
        self.leather = rgb(race["leather"])
        self.metal = rgb(race["metal"])
        q = UNITS["variant_quality"][str(variant)]
        self.quality = q
        self.trim = rgb(PALETTE["quality"][str(q)]) if q >= 3 else rgb(race["trim"])
        self.grand = q >= 4
        self.royal = q >= 5
        if self.royal:
            self.metal = mix(self.metal, rgb("gold"), 0.45)
        self.trousers = shade(self.cloth, -0.35)

    def size(self, w, h):
        return w * self.bw, h * self.bh


def _finish(c, px, py):
    """Picture and anchor of a part canvas whose pivot is at (px, py) from the top-left."""
    return c.finish(), (round(px / c.w, 4), round(1 - py / c.h, 4))


# --- legs, arms, torso ------------------------------------------------------

def leg(look):
    lw, ll = look.size(11, 34)
    w, h = int(lw + 14), int(ll + 8)
    c = Canvas(w, h)
    x0, x1 = w / 2 - lw / 2, w / 2 + lw / 2
    c.rect((x0, 3, x1, ll - 8), look.trousers, radius=lw / 2.5, width=1.5)
    boot = look.metal if look.kind["body"] == "plate" else look.leather
    if look.kind["body"] == "scales":
        boot = shade(look.skin, -0.2)
    c.poly([(x0 - 5, ll + 2), (x0 - 1, ll - 12), (x1, ll - 12), (x1, ll + 2)], boot, width=1.5)
    if look.grand:
        c.rect((x0, ll - 14, x1, ll - 10), look.trim, width=1)
    return _finish(c, w / 2, 5)


def arm(look):
    aw, al = look.size(9, 28)
    w, h = int(aw + 14), int(al + 12)
    c = Canvas(w, h)
    x0, x1 = w / 2 - aw / 2, w / 2 + aw / 2
    sleeve = look.metal if look.kind["body"] in ("plate", "tabard") else look.cloth
    if look.kind["body"] == "scales":
        sleeve = look.skin
    c.rect((x0, 2, x1, al - 4), sleeve, radius=aw / 2.2, width=1.5)
    if look.grand:
        c.ellipse((x0 - 4, 0, x1 + 4, aw + 3), look.trim, width=1.5)
    if look.quality >= 3:
        c.rect((x0, al - 12, x1, al - 8), look.trim, width=1)
    hand = look.metal if look.kind["body"] == "plate" else look.skin
    c.circle(w / 2, al - 2, aw * 0.62, hand, width=1.5)
    return _finish(c, w / 2, 5)


def torso(look):
    tw, th = look.size(26, 32)
    body = look.kind["body"]
    below = 24 * look.bh if body == "robe" else 4
    w, h = int(tw + 20), int(th + below + 10)
    c = Canvas(w, h)
    cx, top, hip = w / 2, 5, th + 5
    main = look.cloth
    if body in ("plate", "tabard"):
        main = look.metal
    if body == "scales":
        main = look.skin
    if body == "robe":
        c.poly([(cx - tw / 2, top + 4), (cx + tw / 2, top + 4), (cx + tw / 2 + 8, hip + below - 2),
                (cx - tw / 2 - 8, hip + below - 2)], main, width=2)
        c.line([(cx - tw / 2 - 7, hip + below - 5), (cx + tw / 2 + 7, hip + below - 5)], look.trim, 3)
        c.line([(cx, top + 6), (cx, hip + below - 4)], look.trim, 2.5)
    else:
        c.rect((cx - tw / 2, top, cx + tw / 2, hip + 2), main, radius=tw * 0.28, width=2)
    if body == "rags":
        for i in range(4):
            x = cx - tw / 2 + 2 + i * tw / 4
            c.poly([(x, hip - 2), (x + tw / 8, hip + 6), (x + tw / 4, hip - 2)], main, width=1.2)
    if body in ("tabard", "plate"):
        c.poly([(cx - tw * 0.22, top + 4), (cx + tw * 0.22, top + 4), (cx + tw * 0.22, hip + 6),
                (cx, hip + 10), (cx - tw * 0.22, hip + 6)], look.cloth, width=1.5)
        if look.race == "human":
            c.star(cx, top + th * 0.45, tw * 0.14, tw * 0.06, look.trim, width=1)
    if body == "scales":
        c.ellipse((cx - tw * 0.42, top + 4, cx + tw * 0.12, hip), shade(look.skin, 0.35), width=1.2)
    if body in ("tunic", "tabard", "rags", "plate"):
        c.rect((cx - tw / 2, hip - 7, cx + tw / 2, hip - 2), look.leather, width=1.2)
        c.rect((cx - 3, hip - 8, cx + 3, hip - 1), look.trim, width=1)
    if look.quality >= 3 and body != "robe":
        c.line([(cx - tw / 2 + 3, top + 3), (cx + tw / 2 - 3, top + 3)], look.trim, 3)
    return _finish(c, cx, hip)


def cape(look):
    tw, th = look.size(28, 52)
    w, h = int(tw + 12), int(th + 8)
    c = Canvas(w, h)
    c.poly([(6, 4), (w - 6, 4), (w - 2, h - 4), (w / 2, h - 10), (2, h - 4)], shade(look.trim, -0.25), width=1.8)
    c.line([(6, 5), (w - 6, 5)], "gold", 2.5)
    return _finish(c, w / 2, 6)


# --- heads ------------------------------------------------------------------

def head_shape(c, look, cx, cy, r):
    """Draws the head of a kind with its centre at (cx, cy) and radius r (any scale)."""
    k = look.kind["head"]
    ink = rgb("ink")
    lw = max(1.2, r * 0.08)
    eye_x, eye_y = cx - r * 0.42, cy - r * 0.05

    def face(color=None, ears=False):
        col = color or look.skin
        if ears:
            c.poly([(cx + r * 0.6, cy - r * 0.1), (cx + r * 1.6, cy - r * 0.7), (cx + r * 0.8, cy + r * 0.35)], col, width=lw)
        c.circle(cx, cy, r, col, width=lw)
        c.circle(eye_x, eye_y, r * 0.13, ink, outline=None)
        c.poly([(cx - r * 0.85, cy + r * 0.05), (cx - r * 1.12, cy + r * 0.3), (cx - r * 0.8, cy + r * 0.35)], shade(col, -0.1), width=lw * 0.8)

    if k == "dragon" or k == "drake":
        big = 1.25 if k == "dragon" else 1.0
        col = look.skin
        c.poly([(cx + r * 0.8, cy - r * 0.4), (cx + r * 1.6 * big, cy - r * 1.5 * big), (cx + r * 0.9, cy - r * 0.9)], "parchment", width=lw)
        c.poly([(cx + r * 0.9, cy - r * 0.6), (cx - r * 0.2, cy - r * 0.95), (cx - r * 1.55 * big, cy - r * 0.25),
                (cx - r * 1.6 * big, cy + r * 0.35), (cx - r * 0.2, cy + r * 0.55), (cx + r * 0.9, cy + r * 0.7)], col, width=lw)
        c.line([(cx - r * 1.55 * big, cy + r * 0.12), (cx - r * 0.5, cy + r * 0.2)], ink, lw)
        c.circle(cx - r * 0.15, cy - r * 0.35, r * 0.17, "#ffd24a", width=lw * 0.7)
        c.circle(cx - r * 0.18, cy - r * 0.35, r * 0.06, ink, outline=None)
        for i in range(3):
            x = cx + r * (0.1 + i * 0.35)
            c.poly([(x, cy - r * 0.85), (x + r * 0.2, cy - r * 1.25), (x + r * 0.35, cy - r * 0.75)], shade(col, -0.3), width=lw * 0.7)
        return
    if k == "goblin" or k == "goblin_cap":
        face(ears=True)
        c.poly([(cx - r * 0.2, cy - r * 0.6), (cx - r * 1.1, cy - r * 0.2), (cx - r * 0.2, cy - r * 0.2)], look.skin, outline=None)
        if k == "goblin_cap":
            c.poly([(cx - r * 1.0, cy - r * 0.35), (cx - r * 0.6, cy - r * 1.05), (cx + r * 0.5, cy - r * 1.1),
                    (cx + r * 1.0, cy - r * 0.35)], look.hood, width=lw)
        c.line([(cx - r * 0.75, cy + r * 0.5), (cx - r * 0.2, cy + r * 0.55)], ink, lw)
        return
    if k == "gnome_cap":
        face()
        c.poly([(cx - r * 0.95, cy + r * 0.25), (cx - r * 0.2, cy + r * 1.3), (cx + r * 0.6, cy + r * 0.4)], "white", width=lw)
        c.poly([(cx - r * 1.15, cy - r * 0.3), (cx + r * 1.0, cy - r * 0.3), (cx + r * 0.6, cy - r * 1.4),
                (cx + r * 1.3, cy - r * 2.0), (cx - r * 0.2, cy - r * 1.2)], look.hood, width=lw)
        return
    face()
    if k == "kettle_helm":
        c.ellipse((cx - r * 1.45, cy - r * 0.55, cx + r * 1.35, cy - r * 0.2), look.metal, width=lw)
        c.poly([(cx - r * 0.9, cy - r * 0.4), (cx - r * 0.7, cy - r * 1.1), (cx + r * 0.7, cy - r * 1.1), (cx + r * 0.9, cy - r * 0.4)], look.metal, width=lw)
    elif k == "hood" or k == "mask_hood":
        c.poly([(cx - r * 0.95, cy - r * 0.2), (cx - r * 0.6, cy - r * 1.05), (cx + r * 0.4, cy - r * 1.25),
                (cx + r * 1.25, cy + r * 0.2), (cx + r * 0.9, cy + r * 1.0), (cx + r * 0.2, cy + r * 0.5),
                (cx - r * 0.2, cy - r * 0.45)], look.hood, width=lw)
        if k == "mask_hood":
            c.poly([(cx - r * 1.05, cy + r * 0.05), (cx + r * 0.3, cy + r * 0.05), (cx + r * 0.3, cy + r * 0.95),
                    (cx - r * 0.6, cy + r * 0.85)], shade(look.hood, -0.2), width=lw * 0.8)
    elif k == "wizard_hat" or k == "horned_hood":
        if k == "horned_hood":
            for sx in (0.2, 0.8):
                c.poly([(cx + r * sx - r * 0.3, cy - r * 0.7), (cx + r * sx + r * 0.1, cy - r * 1.8), (cx + r * sx + r * 0.2, cy - r * 0.6)], "parchment", width=lw)
            c.poly([(cx - r * 0.95, cy - r * 0.1), (cx - r * 0.5, cy - r * 1.0), (cx + r * 0.6, cy - r * 1.1),
                    (cx + r * 1.2, cy + r * 0.3), (cx + r * 0.9, cy + r * 1.1), (cx + r * 0.1, cy + r * 0.4)], look.hood, width=lw)
            c.circle(eye_x, eye_y, r * 0.16, "#b6ff6a", outline=None)
        else:
            c.ellipse((cx - r * 1.5, cy - r * 0.75, cx + r * 1.4, cy - r * 0.35), look.hood, width=lw)
            c.poly([(cx - r * 0.9, cy - r * 0.6), (cx + r * 0.3, cy - r * 2.3), (cx + r * 1.0, cy - r * 2.0),
                    (cx + r * 0.8, cy - r * 0.6)], look.hood, width=lw)
            c.line([(cx - r * 0.85, cy - r * 0.7), (cx + r * 0.8, cy - r * 0.7)], look.trim, lw * 1.5)
            c.poly([(cx - r * 0.9, cy + r * 0.3), (cx - r * 0.3, cy + r * 1.5), (cx + r * 0.3, cy + r * 0.5)], "white", width=lw)
    elif k == "great_helm":
        c.rect((cx - r * 1.05, cy - r * 1.1, cx + r * 1.05, cy + r * 1.0), look.metal, radius=r * 0.4, width=lw)
        c.rect((cx - r * 1.0, cy - r * 0.2, cx + r * 0.1, cy - r * 0.02), "ink", outline=None)
        c.line([(cx - r * 0.5, cy + r * 0.2), (cx - r * 0.5, cy + r * 0.8)], shade(look.metal, -0.3), lw)
        c.line([(cx, cy - r * 1.1), (cx, cy + r * 1.0)], look.trim, lw * 1.4)
    elif k == "sallet":
        c.poly([(cx - r * 1.1, cy - r * 0.1), (cx - r * 0.8, cy - r * 1.1), (cx + r * 0.6, cy - r * 1.15),
                (cx + r * 1.5, cy + r * 0.1), (cx + r * 0.9, cy + r * 0.2), (cx + r * 0.7, cy - r * 0.2),
                (cx - r * 0.6, cy - r * 0.2)], look.metal, width=lw)
    elif k == "mitre":
        c.poly([(cx - r * 0.8, cy - r * 0.5), (cx - r * 0.5, cy - r * 1.9), (cx, cy - r * 2.2), (cx + r * 0.5, cy - r * 1.9),
                (cx + r * 0.8, cy - r * 0.5)], "white", width=lw)
        c.line([(cx, cy - r * 2.0), (cx, cy - r * 0.6)], look.hood, lw * 1.6)
        c.line([(cx - r * 0.35, cy - r * 1.35), (cx + r * 0.35, cy - r * 1.35)], look.hood, lw * 1.6)
    elif k == "spike_helm":
        c.poly([(cx - r * 1.1, cy - r * 0.1), (cx - r * 0.9, cy - r * 1.0), (cx + r * 0.9, cy - r * 1.0),
                (cx + r * 1.1, cy - r * 0.1)], look.metal, width=lw)
        c.poly([(cx - r * 0.3, cy - r * 1.0), (cx, cy - r * 1.9), (cx + r * 0.3, cy - r * 1.0)], look.metal, width=lw)
        c.poly([(cx - r * 0.9, cy + r * 0.55), (cx - r * 0.75, cy + r * 1.0), (cx - r * 0.6, cy + r * 0.55)], "white", width=lw * 0.7)
    if look.royal:
        crown_y = cy - r * (2.2 if k in ("wizard_hat", "mitre") else 1.15)
        c.poly([(cx - r * 0.6, crown_y), (cx - r * 0.6, crown_y - r * 0.55), (cx - r * 0.3, crown_y - r * 0.3),
                (cx, crown_y - r * 0.7), (cx + r * 0.3, crown_y - r * 0.3), (cx + r * 0.6, crown_y - r * 0.55),
                (cx + r * 0.6, crown_y)], "gold", width=lw)
    elif look.grand:
        py = cy - r * (2.2 if k in ("wizard_hat", "mitre") else 1.05)
        c.poly([(cx + r * 0.1, py), (cx + r * 0.9, py - r * 0.9), (cx + r * 1.2, py - r * 0.6), (cx + r * 0.4, py + r * 0.1)], look.trim, width=lw)


def head(look):
    r = 12 * look.bw if look.kind["head"] not in ("dragon",) else 14 * look.bw
    w, h = int(r * 5), int(r * 5.4)
    c = Canvas(w, h)
    cx, cy = w / 2, h - r * 1.3
    head_shape(c, look, cx, cy, r)
    return _finish(c, cx, cy + r * 0.95)


# --- weapons and off-hand things ---------------------------------------------

def blade(metal, trim, s, w, blade_end, grip_end):
    """A straight blade pointing up with its cross-guard and grip; pivot in the grip."""
    m = w / 2
    c = Canvas(w, int((grip_end + 2) * s))
    c.poly([(m - 2, 4), (m + 2, 4), (m + 2, blade_end * s), (m - 2, blade_end * s)], metal, width=1.5)
    c.poly([(m - 2, 4), (m, 0.5), (m + 2, 4)], metal, width=1.2)
    c.rect((1, blade_end * s, w - 1, (blade_end + 2.5) * s), trim, width=1.2)
    c.rect((m - 1.5, (blade_end + 2.5) * s, m + 1.5, grip_end * s), "wood_dark", width=1)
    return _finish(c, m, (blade_end + 2.5 + grip_end) / 2 * s)


def weapon(look, which=None):
    k = which or look.kind["weapon"]
    metal, wood, trim = look.metal, rgb("wood"), look.trim
    s = look.bh
    if k in ("sword", "dagger"):
        return blade(metal, trim, s, *((16, 40, 50) if k == "sword" else (12, 20, 28)))
    if k == "bow":
        c = Canvas(26, int(60 * s))
        h = 60 * s
        c.arc((-18, 4, 22, h - 4), 270, 90, "wood_dark", 4)
        c.line([(2, 6), (2, h - 6)], "white", 1)
        c.rect((1, h / 2 - 5, 6, h / 2 + 5), trim, width=1)
        return _finish(c, 4, h / 2)
    if k == "crossbow":
        c = Canvas(44, 26)
        c.rect((8, 11, 42, 16), "wood", width=1.5)
        c.arc((0, 1, 14, 25), 90, 270, metal, 3.5)
        c.line([(7, 2), (7, 24)], "white", 1)
        c.rect((30, 14, 36, 24), "wood_dark", width=1)
        return _finish(c, 33, 20)
    if k in ("staff_orb", "staff_sun", "staff_skull"):
        h = 74 * s
        c = Canvas(24, int(h + 4))
        c.line([(12, 16), (12, h)], "wood", 4)
        if k == "staff_orb":
            glow = c.layer()
            glow.circle(12, 10, 10, trim, outline=None)
            c.blend(glow, 0.5)
            c.circle(12, 10, 6.5, "#8fd0ff" if look.quality < 4 else trim, width=1.5)
        elif k == "staff_sun":
            c.star(12, 10, 10, 5, "gold", points=8, width=1.2)
            c.circle(12, 10, 4, trim, width=1)
        else:
            c.circle(12, 10, 7, "parchment", width=1.5)
            c.circle(9.5, 9.5, 1.6, "ink", outline=None)
            c.circle(14.5, 9.5, 1.6, "ink", outline=None)
            glow = c.layer()
            glow.circle(12, 10, 11, "#b6ff6a", outline=None)
            c.blend(glow, 0.3)
        return _finish(c, 12, h * 0.55)
    if k == "hammer":
        h = 50 * s
        c = Canvas(30, int(h + 4))
        c.line([(15, 8), (15, h)], "wood", 4)
        c.rect((2, 2, 28, 16), metal, radius=3, width=1.5)
        c.rect((12, 2, 18, 16), trim, width=1)
        return _finish(c, 15, h * 0.8)
    if k == "spear":
        h = 96 * s
        c = Canvas(16, int(h + 4))
        c.line([(8, 14), (8, h)], "wood", 3.5)
        c.poly([(8, 1), (13, 14), (8, 20), (3, 14)], metal, width=1.3)
        c.line([(4, 21), (12, 21)], trim, 2.5)
        return _finish(c, 8, h * 0.62)
    if k == "axe":
        h = 56 * s
        c = Canvas(34, int(h + 4))
        c.line([(22, 6), (22, h)], "wood_dark", 4.5)
        c.poly([(22, 6), (4, 2), (1, 14), (4, 26), (22, 20)], metal, width=1.5)
        c.line([(2, 4), (2, 24)], trim, 2)
        return _finish(c, 22, h * 0.8)
    if k == "club":
        h = 40 * s
        c = Canvas(22, int(h + 4))
        c.poly([(11 - 3, h), (11 + 3, h), (11 + 9, 6), (11, 1), (11 - 9, 6)], "wood", width=1.5)
        for y in (10, 18):
            c.poly([(11 + 7, y), (11 + 11, y + 2), (11 + 6, y + 4)], "steel", width=1)
        return _finish(c, 11, h * 0.85)
    if k == "pick":
        h = 36 * s
        c = Canvas(34, int(h + 4))
        c.line([(17, 6), (17, h)], "wood", 3.5)
        c.poly([(1, 10), (17, 3), (33, 10), (17, 8)], metal, width=1.3)
        return _finish(c, 17, h * 0.8)
    if k == "claw":
        c = Canvas(22, 18)
        for i in range(3):
            c.poly([(4 + i * 6, 4), (1 + i * 6, 16), (8 + i * 6, 6)], "parchment", width=1)
        return _finish(c, 11, 4)
    return None


def offhand(look):
    k = look.kind["offhand"]
    s = look.bh
    if k == "round_shield":
        c = Canvas(30, 30)
        c.circle(15, 15, 13, look.cloth, width=2)
        c.circle(15, 15, 10, None, outline=look.trim, width=2)
        c.circle(15, 15, 3.5, look.metal, width=1)
        return _finish(c, 15, 15)
    if k == "tower_shield":
        c = Canvas(32, int(46 * s))
        h = 46 * s
        c.poly([(3, 3), (29, 3), (29, h * 0.7), (16, h - 2), (3, h * 0.7)], look.metal, width=2)
        c.poly([(8, 8), (24, 8), (24, h * 0.65), (16, h - 9), (8, h * 0.65)], look.cloth, width=1.2)
        c.star(16, h * 0.4, 6, 2.6, look.trim, width=1)
        return _finish(c, 16, h * 0.45)
    if k == "quiver":
        c = Canvas(16, 36)
        c.rect((3, 8, 13, 34), "wood_dark", radius=3, width=1.5)
        for x in (5, 8, 11):
            c.line([(x, 2), (x, 9)], "white", 2)
        return _finish(c, 8, 18)
    if k == "book":
        c = Canvas(22, 18)
        c.rect((2, 2, 20, 16), "red", radius=2, width=1.5)
        c.rect((4, 4, 18, 14), None, outline="gold", width=1)
        return _finish(c, 11, 9)
    if k == "dagger":
        return weapon(look, "dagger")
    return None


def wing(look):
    s = look.bw
    w, h = int(50 * s), int(44 * s)
    c = Canvas(w, h)
    col = shade(look.skin, -0.25)
    pts = [(w - 6, h - 10), (w * 0.55, 4), (w * 0.05, h * 0.25), (w * 0.22, h * 0.45), (w * 0.08, h * 0.62),
           (w * 0.3, h * 0.72), (w * 0.25, h * 0.92)]
    c.poly(pts, col, width=2)
    for x, y in ((w * 0.05, h * 0.25), (w * 0.08, h * 0.62), (w * 0.25, h * 0.92)):
        c.line([(w - 6, h - 10), (x, y)], shade(col, -0.35), 1.5)
    if look.grand:
        c.line([(w - 6, h - 10), (w * 0.55, 4)], look.trim, 3)
    return _finish(c, w - 8, h - 10)


def tail(look):
    s = look.bw
    w, h = int(44 * s), int(24 * s)
    c = Canvas(w, h)
    c.poly([(4, 6), (w * 0.5, 10), (w - 8, h * 0.45), (w - 2, h - 4), (w * 0.75, h * 0.6), (w * 0.4, h * 0.5), (4, 16)],
           look.skin, width=1.8)
    c.poly([(w - 10, h * 0.5), (w - 2, h - 4), (w - 16, h - 2)], shade(look.skin, -0.35), width=1.2)
    return _finish(c, 6, 11)


def aura(look):
    w, h = 90, 40
    c = Canvas(w, h)
    for k in range(5):
        l = c.layer()
        f = 1 - k * 0.17
        l.ellipse((w / 2 - w / 2 * f, h / 2 - h / 2 * f, w / 2 + w / 2 * f, h / 2 + h / 2 * f), look.trim, outline=None)
        c.blend(l, 0.18)
    return _finish(c, w / 2, h / 2)


def portrait(look, size=84):
    """A bust of the kind for the hero lists: background in the quality colour."""
    c = draw.Canvas(size, size)
    bg = look.trim if look.quality >= 3 else rgb("parchment_dark")
    c.rect((2, 2, size - 2, size - 2), shade(bg, -0.1), radius=10, outline=None)
    glow = c.layer()
    glow.circle(size / 2, size * 0.42, size * 0.36, shade(bg, 0.5), outline=None)
    c.blend(glow, 0.5)
    cx = size / 2
    shoulders = look.metal if look.kind["body"] in ("plate", "tabard") else look.cloth
    if look.kind["body"] == "scales":
        shoulders = look.skin
    c.ellipse((cx - size * 0.36, size * 0.7, cx + size * 0.36, size * 1.15), shoulders, width=2)
    if look.grand:
        c.ellipse((cx - size * 0.4, size * 0.72, cx - size * 0.12, size * 0.88), look.trim, width=1.5)
        c.ellipse((cx + size * 0.12, size * 0.72, cx + size * 0.4, size * 0.88), look.trim, width=1.5)
    r = size * 0.2
    head_shape(c, look, cx + r * 0.15, size * 0.5, r)
    frame = c.layer()
    frame.rect((0, 0, size, size), None, outline=shade(bg, -0.45), radius=10, width=4)
    c.blend(frame)
    return c.finish()
