"""Heads of every kind: a face turned three-quarters to the left (eyes, brows, nose, mouth,
ears) under its hood, hat or open helmet, with the crest of quality 4 and the finery of 5."""

from draw import rgb, shade, mix

INK = rgb("ink")
WHITE = rgb("white")


def head(look, Pen, finish):
    k = look.kind["head"]
    r = (13 if k == "dragon" else 11 if k == "drake" else 10.5) * look.bw
    w, h = r * 5.6, r * 6.4
    pen = Pen(w, h)
    cx, cy = w / 2, h - r * 1.35
    head_shape(pen, look, cx, cy, r)
    return finish(pen, cx, cy + r * 0.95)


def head_shape(pen, look, cx, cy, r):
    """The whole head with its centre at (cx, cy), radius r (any scale)."""
    k = look.kind["head"]
    lw = max(0.9, r * 0.1)
    if k in ("dragon", "drake"):
        reptile(pen, look, cx, cy, r, lw, big=k == "dragon")
    else:
        HEADGEAR.get(k, bare)(pen, look, cx, cy, r, lw)
    crest(pen, look, cx, cy, r, lw)


# --- the face -----------------------------------------------------------------

def skull_outline(cx, cy, r, nose=1.0, jaw=1.0):
    return [(cx + r * 0.95, cy - r * 0.1), (cx + r * 0.55, cy - r * 0.85), (cx - r * 0.1, cy - r * 1.0),
            (cx - r * 0.8, cy - r * 0.6), (cx - r * 0.98, cy - r * 0.1), (cx - r * (0.98 + 0.2 * nose), cy + r * 0.22),
            (cx - r * 0.93, cy + r * 0.38), (cx - r * 0.85, cy + r * 0.75 * jaw), (cx - r * 0.35, cy + r * 0.98 * jaw),
            (cx + r * 0.35, cy + r * 0.85), (cx + r * 0.85, cy + r * 0.45)]


def face(pen, look, cx, cy, r, lw, ears="round", brow=1.0, mouth="line", eye=None, nose=1.0, skin=None):
    """Skin, ear, both eyes, brows, nose and mouth; brow > 1 frowns, < 1 is calm."""
    skin = skin or look.skin
    if ears == "pointed":
        pen.smooth([(cx + r * 0.2, cy - r * 0.1), (cx + r * 1.55, cy - r * 0.75), (cx + r * 0.55, cy + r * 0.45)],
                   tension=0.4).fill(skin, width=lw)
        pen.smooth([(cx + r * 0.4, cy), (cx + r * 1.2, cy - r * 0.5), (cx + r * 0.55, cy + r * 0.3)], closed=False) \
            .stroke(shade(skin, -0.35), lw * 0.6)
    pen.smooth(skull_outline(cx, cy, r, nose), tension=0.65).fill(skin, width=lw)
    if ears == "round":
        pen.ellipse(cx + r * 0.28, cy + r * 0.12, r * 0.2, r * 0.28).fill(shade(skin, -0.05), width=lw * 0.8)
    # cheek light
    pen.glow(cx - r * 0.45, cy + r * 0.35, r * 0.35, shade(skin, 0.2) if not eye else skin, alpha=90)
    blush = mix(skin, rgb("#e0705a"), 0.35)
    pen.ellipse(cx - r * 0.45, cy + r * 0.42, r * 0.18, r * 0.1).fill(blush, outline=None, flat=True)
    eyes(pen, cx, cy, r, lw, brow, eye)
    # nose
    pen.smooth([(cx - r * 0.92, cy + r * 0.02), (cx - r * (1.0 + 0.18 * nose), cy + r * 0.28), (cx - r * 0.86, cy + r * 0.36)],
               closed=False).stroke(shade(skin, -0.5), lw * 0.7)
    mouths(pen, cx, cy, r, lw, mouth)


def eyes(pen, cx, cy, r, lw, brow, glow=None):
    near, far = (cx - r * 0.42, cy + r * 0.02), (cx - r * 0.86, cy + r * 0.0)
    if glow:
        for (x, y), s in ((near, 1.0), (far, 0.55)):
            pen.glow(x, y, r * 0.45 * s, glow, alpha=200)
            pen.ellipse(x, y, r * 0.16 * s, r * 0.12).fill(glow, outline=None, flat=True)
    else:
        for (x, y), s in ((near, 1.0), (far, 0.55)):
            pen.ellipse(x, y, r * 0.17 * s, r * 0.21).fill(WHITE, width=lw * 0.55, flat=True)
            pen.ellipse(x - r * 0.06 * s, y + r * 0.02, r * 0.1 * s, r * 0.14).fill(INK, outline=None, flat=True)
            pen.circle(x - r * 0.03 * s, y - r * 0.05, r * 0.04).fill(WHITE, outline=None, flat=True)
    # brows: the inner end lower when frowning
    for (x, y), s in ((near, 1.0), (far, 0.55)):
        inner = y - r * (0.32 - 0.1 * (brow - 1))
        outer = y - r * (0.32 + 0.1 * (brow - 1))
        pen.poly([(x - r * 0.2 * s, inner), (x + r * 0.2 * s, outer)], closed=False).stroke(INK, lw * 1.2)


def mouths(pen, cx, cy, r, lw, kind):
    x0, x1, y = cx - r * 0.8, cx - r * 0.45, cy + r * 0.6
    if kind == "grin":  # goblins: wide, with a fang
        pen.smooth([(x0 - r * 0.05, y - r * 0.05), ((x0 + x1) / 2, y + r * 0.12), (x1 + r * 0.15, y - r * 0.08)], closed=False) \
            .stroke(INK, lw * 0.9)
        pen.poly([(x0 + r * 0.12, y), (x0 + r * 0.2, y + r * 0.22), (x0 + r * 0.28, y + 0.02 * r)]).fill(WHITE, width=lw * 0.4)
    elif kind == "tusks":
        pen.poly([(x0, y), (x1, y + r * 0.03)], closed=False).stroke(INK, lw * 0.9)
        pen.poly([(x0 + r * 0.05, y + r * 0.05), (x0 - r * 0.02, y - r * 0.3), (x0 + r * 0.15, y)]).fill("parchment", width=lw * 0.5)
    elif kind == "smile":
        pen.smooth([(x0, y - r * 0.03), ((x0 + x1) / 2, y + r * 0.06), (x1, y - r * 0.04)], closed=False).stroke(INK, lw * 0.9)
    else:  # a firm line
        pen.smooth([(x0, y), ((x0 + x1) / 2, y + r * 0.02), (x1, y - r * 0.02)], closed=False).stroke(INK, lw * 0.9)


def hair_back(pen, look, cx, cy, r, lw):
    pen.smooth([(cx + r * 1.0, cy + r * 0.2), (cx + r * 0.75, cy - r * 0.8), (cx - r * 0.2, cy - r * 1.12),
                (cx - r * 0.95, cy - r * 0.55), (cx - r * 0.6, cy - r * 0.45), (cx + r * 0.1, cy - r * 0.5),
                (cx + r * 0.45, cy + r * 0.3)], tension=0.6).fill(look.hair, width=lw)


def beard(pen, look, cx, cy, r, lw, length=1.0, color=None):
    c = color or look.hair
    pen.smooth([(cx - r * 1.0, cy + r * 0.45), (cx - r * 0.3, cy + r * 0.5), (cx + r * 0.3, cy + r * 0.45),
                (cx + r * 0.1, cy + r * (0.9 + 0.6 * length)), (cx - r * 0.5, cy + r * (1.0 + 0.9 * length)),
                (cx - r * 0.95, cy + r * 0.9)], tension=0.6).fill(c, width=lw)
    pen.smooth([(cx - r * 0.85, cy + r * 0.62), (cx - r * 0.62, cy + r * 0.7), (cx - r * 0.45, cy + r * 0.62)], closed=False) \
        .stroke(INK, lw * 0.8)


# --- headgear -------------------------------------------------------------------

def bare(pen, look, cx, cy, r, lw):
    hair_back(pen, look, cx, cy, r, lw)
    face(pen, look, cx, cy, r, lw)


def kettle_helm(pen, look, cx, cy, r, lw):
    hair_back(pen, look, cx, cy, r, lw)
    face(pen, look, cx, cy, r, lw, brow=1.3)
    metal = look.metal
    pen.smooth([(cx - r * 0.92, cy - r * 0.32), (cx - r * 0.7, cy - r * 1.05), (cx + r * 0.2, cy - r * 1.32),
                (cx + r * 0.9, cy - r * 0.95), (cx + r * 1.02, cy - r * 0.3)], tension=0.6).fill(metal, width=lw, metal=True)
    pen.ellipse(cx, cy - r * 0.33, r * 1.5, r * 0.2, rotation=-4).fill(metal, width=lw, metal=True)
    pen.shine([(cx - r * 0.55, cy - r * 0.75), (cx - r * 0.1, cy - r * 1.05)], lw * 0.9)


def hood(pen, look, cx, cy, r, lw, mask=False):
    if mask:  # the assassin's scarf streams back from the neck: its silhouette at any size
        for dy, length in ((0.55, 2.3), (0.85, 1.9)):
            pen.smooth([(cx + r * 0.6, cy + r * (dy - 0.18)), (cx + r * (0.6 + length * 0.55), cy + r * (dy - 0.35)),
                        (cx + r * (0.6 + length), cy + r * (dy + 0.05)), (cx + r * (0.6 + length * 0.5), cy + r * (dy + 0.2)),
                        (cx + r * 0.6, cy + r * (dy + 0.18))], tension=0.5).fill(look.banner, width=lw * 0.8)
    back = [(cx - r * 0.95, cy - r * 0.25), (cx - r * 0.75, cy - r * 1.0), (cx + r * 0.2, cy - r * 1.3),
            (cx + r * 1.15, cy - r * 0.7), (cx + r * 1.9, cy + r * 0.25), (cx + r * 1.1, cy + r * 0.2),
            (cx + r * 1.1, cy + r * 1.0), (cx + r * 0.2, cy + r * 0.9)]
    pen.smooth(back, tension=0.55).fill(look.hood, width=lw)
    face(pen, look, cx, cy, r, lw, brow=1.25 if mask else 1.1, mouth="smile" if not mask else "line")
    # the hood's rim framing the face
    pen.smooth([(cx - r * 0.95, cy - r * 0.2), (cx - r * 0.55, cy - r * 0.75), (cx + r * 0.2, cy - r * 0.7),
                (cx + r * 0.35, cy + r * 0.3), (cx + r * 0.2, cy + r * 0.95), (cx + r * 0.5, cy + r * 0.95),
                (cx + r * 0.75, cy + r * 0.1), (cx + r * 0.45, cy - r * 1.05), (cx - r * 0.4, cy - r * 1.1),
                (cx - r * 1.05, cy - r * 0.5)], tension=0.5).fill(shade(look.hood, 0.1), width=lw)
    if mask:
        pen.smooth([(cx - r * 1.15, cy + r * 0.2), (cx + r * 0.3, cy + r * 0.22), (cx + r * 0.35, cy + r * 0.95),
                    (cx - r * 0.4, cy + r * 1.0), (cx - r * 0.95, cy + r * 0.75)], tension=0.4).fill(shade(look.hood, -0.25), width=lw * 0.8)


def mask_hood(pen, look, cx, cy, r, lw):
    hood(pen, look, cx, cy, r, lw, mask=True)


def wizard_hat(pen, look, cx, cy, r, lw):
    hair_back(pen, look, cx, cy, r, lw)
    face(pen, look, cx, cy, r, lw, brow=0.8)
    beard(pen, look, cx, cy, r, lw, length=1.2)
    pen.smooth([(cx - r * 0.9, cy - r * 0.55), (cx - r * 0.2, cy - r * 1.6), (cx + r * 0.4, cy - r * 2.5),
                (cx + r * 1.5, cy - r * 2.6), (cx + r * 0.85, cy - r * 2.15), (cx + r * 0.85, cy - r * 0.55)], tension=0.5) \
        .fill(look.hood, width=lw)
    pen.ellipse(cx, cy - r * 0.55, r * 1.6, r * 0.26, rotation=-3).fill(look.hood, width=lw)
    pen.poly([(cx - r * 0.85, cy - r * 0.78), (cx + r * 0.85, cy - r * 0.78)], closed=False).stroke(look.banner, lw * 2.2)
    pen.star(cx + r * 0.05, cy - r * 1.5, r * 0.28, r * 0.12).fill(look.gold if look.tier else "silver", width=lw * 0.5)


def great_helm(pen, look, cx, cy, r, lw):
    """An open bascinet: the face shows between the brow of the helm and the mail at the chin."""
    face(pen, look, cx, cy, r, lw, brow=1.35)
    metal = look.metal
    mail = shade(look.metal, -0.2)
    pen.smooth([(cx - r * 0.9, cy + r * 0.75), (cx - r * 0.3, cy + r * 1.1), (cx + r * 0.7, cy + r * 0.95),
                (cx + r * 1.15, cy + r * 0.3), (cx + r * 0.6, cy + r * 0.45), (cx - r * 0.3, cy + r * 0.82)], tension=0.5) \
        .fill(mail, width=lw * 0.9)
    pen.smooth([(cx - r * 1.0, cy - r * 0.22), (cx - r * 0.85, cy - r * 0.95), (cx + r * 0.05, cy - r * 1.4),
                (cx + r * 0.95, cy - r * 1.0), (cx + r * 1.15, cy + r * 0.35), (cx + r * 0.45, cy + r * 0.55),
                (cx + r * 0.3, cy - r * 0.3)], tension=0.5).fill(metal, width=lw, metal=True)
    pen.rod([(cx - r * 0.8, cy - r * 0.35), (cx - r * 0.98, cy + r * 0.3)], metal, r * 0.14, edge=lw * 0.5)  # the nasal
    pen.shine([(cx - r * 0.6, cy - r * 0.9), (cx, cy - r * 1.2)], lw)


def sallet(pen, look, cx, cy, r, lw):
    hair_back(pen, look, cx, cy, r, lw)
    face(pen, look, cx, cy, r, lw, brow=1.2)
    pen.smooth([(cx - r * 1.15, cy - r * 0.3), (cx - r * 0.8, cy - r * 1.05), (cx + r * 0.4, cy - r * 1.25),
                (cx + r * 1.2, cy - r * 0.4), (cx + r * 1.75, cy + r * 0.2), (cx + r * 0.9, cy + r * 0.1),
                (cx + r * 0.5, cy - r * 0.35)], tension=0.5).fill(look.metal, width=lw, metal=True)
    pen.poly([(cx - r * 1.1, cy - r * 0.35), (cx + r * 0.5, cy - r * 0.38)], closed=False).stroke(shade(look.metal, -0.4), lw * 0.8)
    pen.shine([(cx - r * 0.5, cy - r * 0.95), (cx + r * 0.3, cy - r * 1.1)], lw * 0.9)


def mitre(pen, look, cx, cy, r, lw):
    hair_back(pen, look, cx, cy, r, lw)
    face(pen, look, cx, cy, r, lw, brow=0.8, mouth="smile")
    beard(pen, look, cx, cy, r, lw, length=0.5)
    pen.smooth([(cx - r * 0.85, cy - r * 0.5), (cx - r * 0.6, cy - r * 1.7), (cx, cy - r * 2.4), (cx + r * 0.6, cy - r * 1.7),
                (cx + r * 0.85, cy - r * 0.5)], tension=0.35).fill(WHITE, width=lw)
    pen.poly([(cx, cy - r * 2.2), (cx, cy - r * 0.6)], closed=False).stroke(look.hood, lw * 2.0)
    pen.poly([(cx - r * 0.4, cy - r * 1.4), (cx + r * 0.4, cy - r * 1.4)], closed=False).stroke(look.hood, lw * 2.0)
    pen.poly([(cx - r * 0.85, cy - r * 0.62), (cx + r * 0.85, cy - r * 0.62)], closed=False).stroke(look.banner, lw * 2.2)


def spike_helm(pen, look, cx, cy, r, lw):
    face(pen, look, cx, cy, r, lw, ears="pointed", brow=1.5, mouth="tusks")
    metal = look.metal
    pen.smooth([(cx - r * 1.05, cy - r * 0.2), (cx - r * 0.85, cy - r * 1.0), (cx + r * 0.1, cy - r * 1.25),
                (cx + r * 0.95, cy - r * 0.9), (cx + r * 1.05, cy + r * 0.1), (cx + r * 0.4, cy + r * 0.2),
                (cx + r * 0.2, cy - r * 0.35)], tension=0.5).fill(metal, width=lw, metal=True)
    pen.poly([(cx - r * 0.25, cy - r * 1.15), (cx + r * 0.05, cy - r * 2.0), (cx + r * 0.35, cy - r * 1.15)]).fill(metal, width=lw, metal=True)
    pen.rod([(cx + r * 0.25, cy - r * 0.3), (cx + r * 0.35, cy + r * 0.75)], metal, r * 0.3, edge=lw * 0.5)  # cheek guard
    pen.shine([(cx - r * 0.6, cy - r * 0.85), (cx - r * 0.05, cy - r * 1.1)], lw)


def horned_hood(pen, look, cx, cy, r, lw):
    for sx, s in ((0.65, 1.0), (-0.25, 0.8)):
        pen.smooth([(cx + r * sx - r * 0.25, cy - r * 0.75), (cx + r * (sx + 0.5), cy - r * (1.5 + 0.3 * s)),
                    (cx + r * (sx + 1.05), cy - r * (1.05 + 0.2 * s)), (cx + r * (sx + 0.75), cy - r * 0.95),
                    (cx + r * (sx + 0.35), cy - r * 1.15), (cx + r * sx + r * 0.25, cy - r * 0.6)], tension=0.5) \
            .fill("parchment", width=lw)
    pen.smooth([(cx - r * 1.05, cy - r * 0.1), (cx - r * 0.7, cy - r * 1.0), (cx + r * 0.3, cy - r * 1.25),
                (cx + r * 1.2, cy - r * 0.4), (cx + r * 1.3, cy + r * 0.9), (cx + r * 0.3, cy + r * 1.0)], tension=0.55) \
        .fill(look.hood, width=lw)
    face(pen, look, cx, cy, r, lw, brow=1.4, eye=rgb("#b6ff6a"), skin=shade(look.skin, -0.25))
    pen.smooth([(cx - r * 1.0, cy - r * 0.15), (cx - r * 0.6, cy - r * 0.7), (cx + r * 0.3, cy - r * 0.75),
                (cx + r * 0.45, cy + r * 0.9), (cx + r * 0.8, cy + r * 0.8), (cx + r * 0.75, cy - r * 0.2),
                (cx + r * 0.3, cy - r * 1.05), (cx - r * 0.75, cy - r * 0.95)], tension=0.5).fill(shade(look.hood, 0.15), width=lw)


def goblin(pen, look, cx, cy, r, lw):
    face(pen, look, cx, cy, r, lw, ears="pointed", brow=1.5, mouth="grin", nose=2.0)
    pen.smooth([(cx - r * 0.2, cy - r * 0.95), (cx + r * 0.1, cy - r * 1.45), (cx + r * 0.3, cy - r * 0.95)], closed=False) \
        .stroke(look.hair, lw * 1.3)


def goblin_cap(pen, look, cx, cy, r, lw):
    """The shooter: a goblin face under a leather cap with goggles pushed up on its brim."""
    face(pen, look, cx, cy, r, lw, ears="pointed", brow=1.3, mouth="line", nose=1.6)
    pen.smooth([(cx - r * 0.95, cy - r * 0.35), (cx - r * 0.7, cy - r * 1.05), (cx + r * 0.3, cy - r * 1.25),
                (cx + r * 1.0, cy - r * 0.75), (cx + r * 1.05, cy - r * 0.25)], tension=0.55).fill(look.hood, width=lw)
    pen.ellipse(cx - r * 0.1, cy - r * 0.32, r * 1.45, r * 0.18).fill(shade(look.hood, -0.2), width=lw)
    for x in (cx - r * 0.75, cx - r * 0.25):
        pen.circle(x, cy - r * 0.62, r * 0.24).fill(look.metal, width=lw * 0.8, metal=True)
        pen.circle(x, cy - r * 0.62, r * 0.14).fill("#8fd0ff", width=lw * 0.5)


def gnome_cap(pen, look, cx, cy, r, lw):
    face(pen, look, cx, cy, r, lw, brow=1.2, nose=1.8)
    beard(pen, look, cx, cy, r, lw, length=1.3, color=look.hair)
    pen.smooth([(cx - r * 1.15, cy - r * 0.3), (cx - r * 0.5, cy - r * 1.3), (cx + r * 0.6, cy - r * 2.1),
                (cx + r * 1.6, cy - r * 1.6), (cx + r * 1.2, cy - r * 1.05), (cx + r * 1.05, cy - r * 0.3)], tension=0.5) \
        .fill(look.hood, width=lw)
    pen.circle(cx + r * 1.55, cy - r * 1.55, r * 0.22).fill(WHITE, width=lw * 0.7)


HEADGEAR = {"kettle_helm": kettle_helm, "hood": hood, "mask_hood": mask_hood, "wizard_hat": wizard_hat,
            "great_helm": great_helm, "sallet": sallet, "mitre": mitre, "spike_helm": spike_helm,
            "horned_hood": horned_hood, "goblin": goblin, "goblin_cap": goblin_cap, "gnome_cap": gnome_cap}


def reptile(pen, look, cx, cy, r, lw, big):
    skin = look.skin
    b = 1.2 if big else 1.0
    horn = "parchment"
    # horns swept back
    pen.smooth([(cx + r * 0.5, cy - r * 0.55), (cx + r * 1.5 * b, cy - r * 1.5 * b), (cx + r * 0.9, cy - r * 0.7)], tension=0.5) \
        .fill(horn, width=lw)
    if big:
        pen.smooth([(cx + r * 0.1, cy - r * 0.75), (cx + r * 0.8, cy - r * 1.75), (cx + r * 0.45, cy - r * 0.7)], tension=0.5) \
            .fill(horn, width=lw)
    # skull and snout
    pen.smooth([(cx + r * 0.95, cy - r * 0.3), (cx + r * 0.3, cy - r * 0.95), (cx - r * 0.5, cy - r * 0.75),
                (cx - r * 1.6 * b, cy - r * 0.35), (cx - r * 1.75 * b, cy + r * 0.15), (cx - r * 1.5 * b, cy + r * 0.45),
                (cx - r * 0.3, cy + r * 0.75), (cx + r * 0.8, cy + r * 0.7)], tension=0.55).fill(skin, width=lw)
    # the jaw, lighter, with teeth
    pen.smooth([(cx - r * 1.55 * b, cy + r * 0.25), (cx - r * 0.4, cy + r * 0.4), (cx + r * 0.4, cy + r * 0.75),
                (cx - r * 0.4, cy + r * 0.75), (cx - r * 1.45 * b, cy + r * 0.45)], tension=0.5).fill(shade(skin, 0.3), width=lw * 0.8)
    for i in range(3):
        x = cx - r * (1.35 * b - i * 0.3)
        pen.poly([(x, cy + r * 0.25), (x + r * 0.08, cy + r * 0.45), (x + r * 0.16, cy + r * 0.27)]).fill(WHITE, width=lw * 0.4)
    pen.circle(cx - r * 1.45 * b, cy - r * 0.18, r * 0.07).fill(INK, outline=None, flat=True)  # nostril
    # the eye under a heavy brow ridge
    pen.ellipse(cx - r * 0.2, cy - r * 0.32, r * 0.24, r * 0.19).fill("#ffd24a", width=lw * 0.7, flat=True)
    pen.ellipse(cx - r * 0.25, cy - r * 0.32, r * 0.06, r * 0.16).fill(INK, outline=None, flat=True)
    pen.poly([(cx - r * 0.6, cy - r * 0.5), (cx + r * 0.2, cy - r * 0.62)], closed=False).stroke(INK, lw * 1.5)
    for i in range(3):  # spines down the back of the head
        x = cx + r * (0.25 + i * 0.3)
        pen.poly([(x, cy - r * (0.85 - i * 0.15)), (x + r * 0.25, cy - r * (1.25 - i * 0.15)), (x + r * 0.35, cy - r * (0.7 - i * 0.15))]) \
            .fill(shade(skin, -0.35), width=lw * 0.6)


# --- the quality crest and crown --------------------------------------------------

TALL = ("wizard_hat", "mitre", "gnome_cap")


def crest(pen, look, cx, cy, r, lw):
    """Quality 4 a plume (feather on hoods, horns' rings on the other race); quality 5 the kind's finery."""
    k = look.kind["head"]
    top = cy - r * (2.2 if k in TALL else 1.15)
    if look.royal:
        FINERY[look.kind["finery"]](pen, look, cx, cy, r, lw, top)
    elif look.grand:
        if k in TALL:  # a feather in the hat's band
            y = cy - r * (0.95 if k != "gnome_cap" else 0.55)
            base = (cx + r * 0.6, y)
            pen.smooth([base, (cx + r * 1.0, y - r * 1.0), (cx + r * 1.6, y - r * 1.3), (cx + r * 1.1, y - r * 0.3)], tension=0.6) \
                .fill(look.banner, width=lw * 0.9)
            return
        if k in ("dragon", "drake"):  # rings on the horns
            pen.ellipse(cx + r * 1.05, cy - r * 1.05, r * 0.16, r * 0.1, rotation=-40).fill(look.banner, width=lw * 0.6)
            return
        if look.race == "secret" and k not in ("goblin_cap",):
            for sx in (-0.55, 0.55):
                pen.smooth([(cx + r * sx - r * 0.15, top + r * 0.3), (cx + r * sx * 1.5, top - r * 0.5), (cx + r * sx + r * 0.15, top + r * 0.3)],
                           tension=0.5).fill(look.banner, width=lw * 0.8)
            return
        base = (cx + r * 0.15, top + r * 0.1)
        pen.smooth([base, (cx + r * 0.4, top - r * 0.8), (cx + r * 1.3, top - r * 0.9), (cx + r * 0.95, top - r * 0.4)], tension=0.6) \
            .fill(look.banner, width=lw * 0.9)
        pen.smooth([base, (cx + r * 0.7, top - r * 0.65), (cx + r * 1.15, top - r * 0.75)], closed=False) \
            .stroke(shade(look.banner, -0.4), lw * 0.6)


# --- quality 5: each kind's own finery, in gold ------------------------------------

def band_y(look, cy, r):
    """Height of a hat's or hood's band, where a circlet sits."""
    k = look.kind["head"]
    return cy - r * (0.55 if k == "gnome_cap" else 0.95 if k in TALL else 0.72)


def circlet(pen, look, cx, cy, r, lw, top):
    """A thin gold circlet with a jewel of the quality colour on the brow."""
    y = band_y(look, cy, r)
    pen.smooth([(cx - r * 0.95, y + r * 0.05), (cx, y - r * 0.08), (cx + r * 0.9, y)], closed=False).stroke(look.gold, lw * 2.2)
    pen.smooth([(cx - r * 0.95, y + r * 0.05), (cx, y - r * 0.08), (cx + r * 0.9, y)], closed=False).stroke(shade(look.gold, 0.45), lw * 0.6)
    pen.poly([(cx - r * 0.55, y - r * 0.3), (cx - r * 0.38, y), (cx - r * 0.55, y + r * 0.25), (cx - r * 0.72, y)]) \
        .fill(look.banner, width=lw * 0.6)


def laurel(pen, look, cx, cy, r, lw, top):
    """A victor's gold laurel around the helmet or hood."""
    y = top + r * 0.45
    for i in range(6):
        u = i / 5.0
        x = cx - r * 0.85 + u * r * 1.7
        yy = y + r * 0.12 * (1 - abs(u - 0.5) * 2)
        pen.ellipse(x, yy - r * 0.1, r * 0.2, r * 0.09, rotation=-30 + 60 * u).fill(look.gold, width=lw * 0.5, metal=True)
    pen.circle(cx - r * 0.1, y - r * 0.05, r * 0.11).fill(look.banner, width=lw * 0.4)


def helm_wings(pen, look, cx, cy, r, lw, top):
    """The champion's winged helm: two gold wings swept back from the temples."""
    for sx, s in ((0.55, 1.0), (-0.2, 0.7)):
        base = (cx + r * sx, top + r * 0.5)
        pen.smooth([base, (cx + r * (sx + 0.5 * s), top - r * 0.55 * s), (cx + r * (sx + 1.15 * s), top - r * 0.75 * s),
                    (cx + r * (sx + 0.8 * s), top - r * 0.1 * s), (cx + r * (sx + 0.95 * s), top + r * 0.15)], tension=0.5) \
            .fill(look.gold, width=lw * 0.8, metal=True)
        pen.smooth([base, (cx + r * (sx + 0.7 * s), top - r * 0.35 * s)], closed=False).stroke(shade(look.gold, -0.4), lw * 0.5)


def gilded_horns(pen, look, cx, cy, r, lw, top):
    """Great horns capped and ringed in gold."""
    for sx, s in ((0.45, 1.0), (-0.35, 0.75)):
        x = cx + r * sx
        pen.smooth([(x - r * 0.18, top + r * 0.45), (x + r * 0.25 * s, top - r * 0.45 * s), (x + r * 0.6 * s, top - r * 0.85 * s),
                    (x + r * 0.3 * s, top - r * 0.2 * s), (x + r * 0.2, top + r * 0.45)], tension=0.5).fill(rgb("parchment"), width=lw * 0.8)
        pen.ellipse(x + r * 0.15 * s, top - r * 0.1 * s, r * 0.22 * s, r * 0.09, rotation=-35).fill(look.gold, width=lw * 0.5, metal=True)
        pen.circle(x + r * 0.58 * s, top - r * 0.82 * s, r * 0.1).fill(look.gold, width=lw * 0.4, metal=True)


def stolen_crown(pen, look, cx, cy, r, lw, top):
    """A crown too big, pinched from a king and worn askew."""
    x0, x1 = cx - r * 0.7, cx + r * 0.6
    tilt = r * 0.25
    pts = [(x0, top + r * 0.2 + tilt)]
    for i in range(7):
        x = x0 + (x1 - x0) * i / 6
        y = top + (tilt * (1 - i / 6.0)) - r * (0.55 if i % 2 == 1 else 0.12)
        pts.append((x, y))
    pts.append((x1, top + r * 0.2))
    pen.poly(pts).fill(look.gold, width=lw, metal=True)
    pen.circle(cx - r * 0.05, top + tilt * 0.5 - r * 0.02, r * 0.12).fill(look.banner, width=lw * 0.5)
    pen.shine([(x0 + r * 0.1, top + tilt), (cx, top + tilt * 0.5 - r * 0.05)], lw * 0.7)


FINERY = {"circlet": circlet, "laurel": laurel, "wings": helm_wings, "horns": gilded_horns, "crown": stolen_crown}
