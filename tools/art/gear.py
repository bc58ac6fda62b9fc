"""Weapons and off-hand things, each drawn upright with its pivot where the fist holds it:
the grip of a blade, hammer, staff or spear, the middle of a bow's stave, the trigger of a
crossbow. Better qualities carry bigger, brighter and at last gilded gear."""

import math

from draw import rgb, shade

WOOD, WOOD_DARK = rgb("wood"), rgb("wood_dark")
STRING = rgb("#f4ead2")


def weapon(look, which, Pen, finish):
    k = which or look.kind["weapon"]
    draw = WEAPONS.get(k)
    return draw(look, Pen, finish) if draw else None


def unloaded(look, Pen, finish):
    """The bow or crossbow once its missile has flown, or None for other weapons."""
    k = look.kind["weapon"]
    if k == "bow":
        return bow(look, Pen, finish, arrow=False)
    if k == "crossbow":
        return crossbow(look, Pen, finish, bolt=False)
    return None


def fittings(look):
    """Metal of guards, bands and caps: dark iron, steel, bright steel, gold."""
    return [shade(look.metal, -0.2), look.metal, shade(look.metal, 0.15), look.gold][look.tier]


def blade(look, Pen, finish, w, blade_end, grip_end):
    s = look.bh
    grow = 1 + 0.06 * look.tier
    blade_end, grip_end = blade_end * grow, grip_end * grow
    pen = Pen(w, (grip_end + 3) * s)
    m = w / 2
    bw = 2.2 + 0.5 * min(look.tier, 2)
    if look.royal:
        pen.glow(m, blade_end * s * 0.5, w * 0.9, look.banner, alpha=120)
    pen.poly([(m - bw, 5), (m, 0.5), (m + bw, 5), (m + bw, blade_end * s), (m - bw, blade_end * s)]).fill(rgb("steel"), width=1.1)
    pen.poly([(m, 4), (m, blade_end * s - 1)], closed=False).stroke(shade(rgb("steel"), -0.35), 0.7)  # the fuller
    pen.shine([(m - bw + 0.7, 6), (m - bw + 0.7, blade_end * s - 2)], 0.7, 200)
    guard_w = w / 2 - 0.5 + (1.5 if look.tier >= 2 else 0)
    pen.rrect(m - guard_w, blade_end * s, m + guard_w, (blade_end + 2.6) * s, 1).fill(fittings(look), width=1.0, metal=True)
    pen.rrect(m - 1.5, (blade_end + 2.6) * s, m + 1.5, grip_end * s, 0.8).fill(WOOD_DARK, width=0.9)
    pen.circle(m, grip_end * s + 0.8, 2.0).fill(fittings(look), width=0.9, metal=True)
    return finish(pen, m, (blade_end + 2.6 + grip_end) / 2 * s)


def sword(look, Pen, finish):
    return blade(look, Pen, finish, 16, 40, 50)


def dagger(look, Pen, finish):
    return blade(look, Pen, finish, 12, 20, 28)


def bow(look, Pen, finish, arrow=True):
    """Drawn with its back to +x: the unit's bone mirrors it to face the enemy."""
    s = look.bh
    h = 62 * s
    w = 34
    pen = Pen(w, h)
    grip = (20, h / 2)
    limb = [(7.5, 2.5), (4.5, 5), (13, h * 0.22), (19.5, h * 0.42), grip, (19.5, h * 0.58), (13, h * 0.78), (4.5, h - 5), (7.5, h - 2.5)]
    pen.poly([(5, 4.5), (5, h - 4.5)], closed=False).stroke(STRING, 1.0)
    wood = look.gold if look.royal else shade(WOOD_DARK, 0.1 * look.tier)
    pen.rod(limb, wood, 3.2, edge=0.9)
    pen.rrect(grip[0] - 2.6, grip[1] - 4.5, grip[0] + 2.6, grip[1] + 4.5, 1.2).fill(look.banner if look.tier else look.leather, width=0.9)
    if arrow:
        y = grip[1] - 1.8
        pen.rod([(4, y), (w - 5, y)], WOOD, 1.3, edge=0.6)
        pen.poly([(w - 6, y - 2.4), (w - 0.5, y), (w - 6, y + 2.4)]).fill(rgb("steel"), width=0.8)
        fletch = look.banner if look.tier else rgb("white")
        for dy in (-2.2, 2.2):
            pen.poly([(3.5, y), (9, y), (7, y + dy)]).fill(fletch, width=0.6)
    return finish(pen, grip[0], grip[1])


def crossbow(look, Pen, finish, bolt=True):
    """Lying along +x from the prod (front, left) to the butt; held at the trigger."""
    w, h = 48, 30
    pen = Pen(w, h)
    metal = fittings(look)
    wood = shade(WOOD, 0.05 * look.tier)
    # the prod, cocked string drawn back to the nut
    pen.poly([(10, 2.5), (22, 13), (10, 27.5)], closed=False).stroke(STRING, 1.0)
    pen.rod([(11, 1.5), (6, 8), (4.5, 15), (6, 22), (11, 28.5)], metal if look.tier >= 2 else WOOD_DARK, 3.0, edge=0.9)
    # the stock, its butt and the trigger lever where the hand grips
    pen.poly([(7, 12.5), (36, 12), (46, 10), (47, 19), (38, 17), (7, 16)]).fill(wood, width=1.2)
    pen.poly([(30, 16), (33.5, 16), (34.5, 24), (32, 24.5)]).fill(metal, width=0.8, metal=True)
    pen.rrect(20, 11, 25, 17, 1).fill(metal, width=0.8, metal=True)
    pen.rrect(4.5, 12, 9, 16.5, 1).fill(metal, width=0.8, metal=True)
    if bolt:
        pen.rod([(21, 10.8), (2, 10.8)], WOOD_DARK, 1.4, edge=0.6)
        pen.poly([(3.5, 8.6), (-0.5 + 0.5, 10.8), (3.5, 13)]).fill(rgb("steel"), width=0.7)
    if look.royal:
        pen.rod([(36, 13.5), (45, 12.5)], look.gold, 1.2, outline=None)
    return finish(pen, 33, 20)


def staff(look, Pen, finish, top):
    s = look.bh
    h = 74 * s
    w = 28
    pen = Pen(w, h + 4)
    m = w / 2
    pen.rod([(m + 0.5, 15), (m - 0.5, h * 0.6), (m, h + 1)], WOOD, 3.6, edge=0.9)
    for y in (h * 0.5, h * 0.6):
        pen.rrect(m - 2.6, y - 1.4, m + 2.6, y + 1.4, 0.8).fill(fittings(look), width=0.7, metal=True)
    top(pen, look, m, 10)
    return finish(pen, m, h * 0.55)


def orb_top(pen, look, m, y):
    glass = look.banner if look.tier >= 2 else rgb("#8fd0ff")
    pen.glow(m, y, 11 + look.tier * 2, glass, alpha=150)
    for sx in (-1, 1):
        pen.rod([(m + sx * 1.2, y + 7), (m + sx * 6, y + 3), (m + sx * 5, y - 3)], WOOD_DARK, 1.6, edge=0.6)
    pen.circle(m, y, 5.8 + 0.4 * look.tier).fill(glass, width=1.1)
    pen.shine([(m - 3, y - 1.5), (m - 1.5, y - 3.5)], 1.1, 220)


def sun_top(pen, look, m, y):
    pen.glow(m, y, 13, look.gold, alpha=110 + 30 * look.tier)
    pen.star(m, y, 10 + look.tier * 0.8, 5.5, points=8 + 2 * min(look.tier, 2)).fill(look.gold, width=1.0, metal=True)
    pen.circle(m, y, 4.2).fill(look.banner if look.tier else rgb("white"), width=0.9)


def skull_top(pen, look, m, y):
    pen.glow(m, y, 12 + look.tier * 2, rgb("#b6ff6a"), alpha=120 + 25 * look.tier)
    for sx in (-1, 1):
        pen.smooth([(m + sx * 4, y - 4), (m + sx * 9, y - 9), (m + sx * 8, y - 3)], tension=0.5).fill("parchment", width=0.8)
    pen.smooth([(m - 6.5, y), (m, y - 7.5), (m + 6.5, y), (m + 4, y + 5.5), (m - 4, y + 5.5)], tension=0.6).fill("parchment", width=1.0)
    for ex in (-2.5, 2.5):
        pen.circle(m + ex, y - 0.5, 1.7).fill(rgb("#b6ff6a") if look.tier else rgb("ink"), outline=None, flat=True)
    pen.poly([(m - 2.5, y + 4), (m + 2.5, y + 4)], closed=False).stroke(rgb("ink"), 0.8)


def staff_orb(look, Pen, finish):
    return staff(look, Pen, finish, orb_top)


def staff_sun(look, Pen, finish):
    return staff(look, Pen, finish, sun_top)


def staff_skull(look, Pen, finish):
    return staff(look, Pen, finish, skull_top)


def hammer(look, Pen, finish):
    s = look.bh
    h = 52 * s
    w = 34
    pen = Pen(w, h + 4)
    m = w / 2
    pen.rod([(m, 10), (m, h)], WOOD, 4.2, edge=1.0)
    pen.rrect(m - 2.5, h * 0.62, m + 2.5, h * 0.92, 1).fill(look.leather, width=0.8)
    head = fittings(look) if look.tier >= 2 else rgb("steel")
    grow = 1.5 * look.tier
    if look.tier >= 2:
        pen.poly([(m - 3, 3), (m, -4 - look.tier + 4), (m + 3, 3)]).fill(head, width=0.9, metal=True)
    pen.rrect(m - 13 - grow / 2, 3, m + 13 + grow / 2, 17 + grow * 0.5, 2.5).fill(head, width=1.3, metal=True)
    pen.rrect(m - 4, 2, m + 4, 18 + grow * 0.5, 1.5).fill(look.banner if look.tier else shade(head, -0.2), width=0.9)
    pen.shine([(m - 11, 5.5), (m - 6, 5.5)], 1.0, 200)
    return finish(pen, m, h * 0.8)


def spear(look, Pen, finish):
    s = look.bh
    h = 96 * s
    w = 18
    pen = Pen(w, h + 4)
    m = w / 2
    pen.rod([(m, 16), (m, h)], WOOD, 3.2, edge=0.9)
    # a broad leaf-shaped head, wide enough to read as a spear and not a stick at battle size
    length = 19 + 2 * look.tier
    pen.smooth([(m, 0.8), (m + 6, length * 0.58), (m, length + 3), (m - 6, length * 0.58)], tension=0.5) \
        .fill(rgb("steel"), width=1.1, metal=True)
    pen.poly([(m, 2), (m, length + 1)], closed=False).stroke(shade(rgb("steel"), -0.4), 0.7)
    pen.shine([(m - 3.5, length * 0.5), (m - 0.8, 3)], 0.8, 200)
    pen.rrect(m - 2.4, length + 2, m + 2.4, length + 5, 0.8).fill(fittings(look), width=0.7, metal=True)
    tassel = look.banner
    pen.smooth([(m - 1, length + 5), (m - 6, length + 11), (m - 3.5, length + 15), (m + 1.5, length + 6)], tension=0.5).fill(tassel, width=0.8)
    return finish(pen, m, h * 0.62)


def axe(look, Pen, finish):
    s = look.bh
    h = 58 * s
    w = 46
    pen = Pen(w, h + 4)
    x = 32
    pen.rod([(x, 4), (x, h)], WOOD_DARK, 4.6, edge=1.0)
    grow = 2 * look.tier
    head = fittings(look) if look.tier >= 2 else rgb("steel")
    pen.smooth([(x, 6), (x - 10, 3), (x - 20 - grow, -0.5 + 1), (x - 23 - grow, 14), (x - 20 - grow, 28 + grow),
                (x - 10, 24), (x, 21)], tension=0.45).fill(head, width=1.3, metal=True)
    pen.smooth([(x - 20 - grow, 2), (x - 23 - grow, 14), (x - 20 - grow, 27 + grow)], closed=False).stroke(rgb("white"), 1.0)
    if look.tier >= 1:
        pen.poly([(x + 1, 7), (x + 9 + grow, 11), (x + 1, 16)]).fill(head, width=1.0, metal=True)  # the back spike
    pen.rrect(x - 3, 4, x + 3, 22, 1).fill(look.banner if look.tier else shade(head, -0.25), width=0.8)
    return finish(pen, x, h * 0.8)


def club(look, Pen, finish):
    """A knotted cudgel: a thin wrapped grip swelling into a heavy knobbed head studded with
    nails, so it reads as a club, not a board, even small."""
    s = look.bh
    h = 46 * s
    w = 26
    pen = Pen(w, h + 4)
    m = w / 2
    wood = shade(WOOD, -0.05)
    # the shaft tapers from the head down to the grip
    pen.smooth([(m - 1.8, h), (m + 1.8, h), (m + 2.6, h * 0.55), (m + 5.5, 14), (m - 5.0, 14), (m - 2.6, h * 0.55)], tension=0.4) \
        .fill(wood, width=1.1)
    # the knobbed head, one lumpy outline swelling out of the shaft
    pen.smooth([(m - 5, 18), (m - 8, 12.5), (m - 6.5, 7.5), (m - 7, 3.5), (m - 2, 0.8), (m + 2.5, 2.2), (m + 6.5, 1.5),
                (m + 8.2, 7), (m + 6.8, 11), (m + 7.5, 15), (m + 5, 18.5)], tension=0.55).fill(wood, width=1.1)
    for x, y in ((m - 1.5, 7), (m + 3, 11), (m - 4, 12)):  # knots in the grain
        pen.ellipse(x, y, 1.2, 0.8).fill(WOOD_DARK, outline=None, flat=True)
    pen.smooth([(m - 1, h * 0.5), (m - 0.5, 18), (m + 1.5, 15)], closed=False).stroke(WOOD_DARK, 0.6)
    nails = fittings(look) if look.tier else rgb("steel")
    for x, y, dx, dy in ((m - 7, 8, -3.5, -1), (m + 7.5, 9, 3.5, 0), (m - 1, 1.5, -1, -3.5), (m + 5, 2.5, 2.5, -2.5), (m - 6.5, 15, -3, 1.5)):
        pen.poly([(x - dy * 0.35, y + dx * 0.35), (x + dx, y + dy), (x + dy * 0.35, y - dx * 0.35)]).fill(nails, width=0.6)
    if look.tier >= 2:  # an iron band below the head
        pen.rrect(m - 4, 16.5, m + 4, 19, 0.8).fill(fittings(look), width=0.7, metal=True)
    pen.rrect(m - 2.6, h * 0.72, m + 2.6, h * 0.92, 1).fill(look.banner if look.tier else look.leather, width=0.8)
    for i in range(3):  # the grip's wrapping
        y = h * 0.74 + i * h * 0.06
        pen.poly([(m - 2.6, y), (m + 2.6, y + 1.2)], closed=False).stroke(shade(look.leather, -0.4), 0.5)
    return finish(pen, m, h * 0.85)


def pick(look, Pen, finish):
    s = look.bh
    h = 38 * s
    w = 40
    pen = Pen(w, h + 4)
    m = w / 2
    pen.rod([(m, 5), (m, h)], WOOD, 3.4, edge=0.9)
    head = fittings(look) if look.tier >= 2 else rgb("steel")
    pen.smooth([(1, 13), (m - 4, 3.5), (m, 2), (m + 4, 3.5), (w - 1, 13), (m + 3, 7.5), (m - 3, 7.5)], tension=0.5).fill(head, width=1.1, metal=True)
    pen.rrect(m - 3, 1.5, m + 3, 9, 1).fill(look.banner if look.tier else shade(head, -0.2), width=0.8)
    return finish(pen, m, h * 0.8)


def claw(look, Pen, finish):
    pen = Pen(24, 20)
    tip = look.gold if look.royal else rgb("parchment")
    for i in range(3):
        x = 4 + i * 6.5
        pen.smooth([(x, 3), (x - 3.5, 12), (x - 1.5, 18.5), (x + 3.5, 6)], tension=0.5).fill(tip, width=0.9)
    return finish(pen, 12, 4)


WEAPONS = {"sword": sword, "dagger": dagger, "bow": bow, "crossbow": crossbow, "staff_orb": staff_orb,
           "staff_sun": staff_sun, "staff_skull": staff_skull, "hammer": hammer, "spear": spear, "axe": axe,
           "club": club, "pick": pick, "claw": claw}


# --- off-hand things -----------------------------------------------------------

def offhand(look, Pen, finish, banner_panel, emblem):
    k = look.kind["offhand"]
    s = look.bh
    if k == "round_shield":
        r = 13.5 + 0.6 * look.tier
        pen = Pen(2 * r + 5, 2 * r + 5)
        c = r + 2.5
        pen.circle(c, c, r).fill(fittings(look), width=1.4, metal=True)
        pen.circle(c, c, r - 2.6).fill(look.banner, width=0.9)
        if look.tier >= 1:
            for i in range(8):
                a = math.radians(i * 45 + 22.5)
                pen.circle(c + math.cos(a) * (r - 1.3), c + math.sin(a) * (r - 1.3), 0.8).fill(look.trim, width=0.4)
        if look.grand:
            emblem(pen, look, c, c, r * 0.5)
        else:
            pen.circle(c, c, 3.6).fill(fittings(look), width=0.9, metal=True)
            pen.shine([(c - 1.8, c - 1.6), (c - 0.5, c - 2.6)], 0.7)
        pen.shine([(c - r + 3.5, c - 2), (c - 3, c - r + 3.5)], 1.0, 120)
        return finish(pen, c, c)
    if k == "tower_shield":
        h = (46 + 2 * look.tier) * s
        w = 34
        pen = Pen(w, h + 2)
        rim = [(3, 3), (w - 3, 3), (w - 3, h * 0.62), (w / 2, h - 1), (3, h * 0.62)]
        pen.smooth(rim, tension=0.25).fill(fittings(look), width=1.5, metal=True)
        field = [(6.5, 6.5), (w - 6.5, 6.5), (w - 6.5, h * 0.6), (w / 2, h - 6.5), (6.5, h * 0.6)]
        pen.smooth(field, tension=0.25).fill(look.banner, width=1.0)
        if look.grand:
            emblem(pen, look, w / 2, h * 0.4, 7.5)
        else:
            pen.poly([(w / 2, 7), (w / 2, h - 7)], closed=False).stroke(look.trim, 2.0)
            pen.poly([(7, h * 0.35), (w - 7, h * 0.35)], closed=False).stroke(look.trim, 2.0)
        pen.shine([(6, 8), (6, h * 0.5)], 1.0, 130)
        return finish(pen, w / 2, h * 0.45)
    if k == "quiver":
        pen = Pen(18, 38)
        for i, x in enumerate((5.5, 9, 12.5)):
            pen.rod([(x, 9), (x, 2.5)], WOOD, 1.2, edge=0.5)
            pen.poly([(x - 2, 1), (x + 2, 1), (x + 1.2, 6), (x - 1.2, 6)]).fill(look.banner if look.tier else rgb("white"), width=0.6)
        pen.rrect(3, 8, 15, 36, 3).fill(shade(look.leather, -0.1), width=1.2)
        pen.rrect(3, 12, 15, 15, 0.5).fill(fittings(look), width=0.7, metal=True)
        return finish(pen, 9, 19)
    if k == "book":
        pen = Pen(24, 20)
        pen.rrect(2, 2, 22, 18, 2).fill(look.banner if look.tier else rgb("red"), width=1.2)
        pen.rrect(3.5, 15, 21, 17.5, 0.5).fill(rgb("parchment"), width=0.6)
        pen.rrect(5, 4.5, 19, 13, 1.2).stroke(look.gold, 1.0)
        pen.star(12, 8.8, 3, 1.3).fill(look.gold, width=0.5, metal=True)
        return finish(pen, 12, 10)
    if k == "dagger":
        return dagger(look, Pen, finish)
    return None
