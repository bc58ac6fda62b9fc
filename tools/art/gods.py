"""The two gods of the battle scene as shaded vector figures facing the player: the minotaur
with his double axe, and the fire-bringer holding up his torch, a broken chain on his wrist."""

import vector
from draw import rgb, shade

INK = rgb("ink")
WHITE = rgb("white")


def god(p):
    w, h = p["width"], p["height"]
    pen = vector.Pen(w, h)
    FIGURES[p["god"]](pen, w, h)
    return pen.finish()


def halo(pen, m, y, r, color):
    pen.glow(m, y, r, color, alpha=150)


def arm_path(pen, shoulder, elbow, hand, thick, color, lw=2.2):
    """A muscled arm from shoulder to hand, drawn as two tapered limbs and a fist."""
    pen.rod([shoulder, elbow], color, thick, edge=lw * 0.6)
    pen.rod([elbow, hand], color, thick * 0.82, edge=lw * 0.6)
    pen.circle(hand[0], hand[1], thick * 0.55).fill(color, width=lw * 0.8)


def eyes(pen, m, y, dx, r, iris=INK, angry=True):
    for sx in (-1, 1):
        x = m + sx * dx
        pen.ellipse(x, y, r * 1.25, r).fill(WHITE, width=1.4, flat=True)
        pen.circle(x, y + r * 0.1, r * 0.6).fill(iris, outline=None, flat=True)
        pen.circle(x - r * 0.2, y - r * 0.25, r * 0.22).fill(WHITE, outline=None, flat=True)
        inner, outer = (y - r * 1.3, y - r * 2.0) if angry else (y - r * 1.9, y - r * 1.6)
        pen.poly([(m + sx * dx * 0.45, inner), (x + sx * r * 1.4, outer)], closed=False).stroke(INK, 3.2)


def minotaur(pen, w, h):
    m = w / 2
    fur, skin, horn = rgb("#7a4a2e"), rgb("#9a6a44"), rgb("parchment")
    metal, gold = rgb("steel"), rgb("gold")
    halo(pen, m, 110, 125, rgb("#ffd890"))
    # the double axe behind him, held in his right hand
    pen.rod([(m + 78, 292), (m + 78, 40)], rgb("wood_dark"), 7, edge=1.6)
    for sy in (-1, 1):
        pen.smooth([(m + 78, 62), (m + 78 + sy * 14, 50), (m + 78 + sy * 40, 34), (m + 78 + sy * 46, 70),
                    (m + 78 + sy * 40, 106), (m + 78 + sy * 14, 90), (m + 78, 80)], tension=0.45).fill(metal, width=2.4)
        pen.shine([(m + 78 + sy * 42, 44), (m + 78 + sy * 45, 96)], 2.0)
    pen.rrect(m + 86, 56, m + 98, 88, 3).fill(gold, width=2)
    # body: a broad chest in a bronze harness, a kilt
    pen.smooth([(m - 88, h + 4), (m - 80, 200), (m - 70, 160), (m - 30, 148), (m + 30, 148), (m + 70, 160), (m + 80, 200),
                (m + 88, h + 4)], tension=0.5).fill(skin, width=3)
    pen.smooth([(m - 30, 175), (m, 200), (m + 30, 175)], closed=False).stroke(shade(skin, -0.35), 2)
    pen.poly([(m - 64, 162), (m - 48, 156), (m + 64, 262), (m + 48, 268)]).fill(rgb("#b8862a"), width=2)
    pen.circle(m, 206, 11).fill(gold, width=2)
    pen.smooth([(m - 80, 262), (m + 80, 262), (m + 86, h + 4), (m - 86, h + 4)], tension=0.2).fill(rgb("#8e2f3a"), width=2.5)
    pen.poly([(m - 82, 266), (m + 82, 266)], closed=False).stroke(gold, 4)
    # arms: the right holds the axe's haft, the left a clenched fist at the hip
    arm_path(pen, (m + 64, 168), (m + 86, 212), (m + 78, 172), 30, skin)
    arm_path(pen, (m - 64, 168), (m - 92, 220), (m - 70, 258), 30, skin)
    for sx in (-1, 1):
        pen.ellipse(m + sx * 66, 166, 26, 17).fill(rgb("#b8862a"), width=2.2)  # bronze pauldrons
    # the bull's head
    for sx in (-1, 1):
        pen.smooth([(m + sx * 36, 78), (m + sx * 84, 66), (m + sx * 112, 22), (m + sx * 98, 64), (m + sx * 54, 96)],
                   tension=0.5).fill(horn, width=2.4)
        pen.smooth([(m + sx * 48, 92), (m + sx * 76, 84), (m + sx * 62, 106)], tension=0.5).fill(fur, width=2)  # ears
    pen.smooth([(m - 50, 100), (m - 40, 62), (m, 50), (m + 40, 62), (m + 50, 100), (m + 40, 140), (m, 152), (m - 40, 140)],
               tension=0.6).fill(fur, width=3)
    pen.smooth([(m - 30, 118), (m, 110), (m + 30, 118), (m + 32, 142), (m, 160), (m - 32, 142)], tension=0.6) \
        .fill(shade(fur, 0.3), width=2.4)  # muzzle
    for sx in (-1, 1):
        pen.ellipse(m + sx * 13, 134, 5, 7).fill(INK, outline=None, flat=True)
    pen.circle(m, 150, 10).stroke(gold, 4)  # nose ring
    eyes(pen, m, 94, 20, 6.5, iris=rgb("#c8452f"))
    pen.smooth([(m - 18, 62), (m - 6, 54), (m + 6, 60), (m + 16, 52)], closed=False).stroke(shade(fur, -0.4), 3)


def prometheus(pen, w, h):
    pen.push(w * 0.04, 26, sx=0.92, sy=0.92)  # room above the raised torch's flame
    m = w / 2
    skin, robe, hair = rgb("#e8b48a"), rgb("#c8702a"), rgb("#6e4a2a")
    gold = rgb("gold")
    halo(pen, m, 120, 120, rgb("#ffe6a0"))
    # the robe over one shoulder
    pen.smooth([(m - 80, h + 4), (m - 74, 196), (m - 58, 164), (m - 24, 152), (m + 24, 152), (m + 58, 164), (m + 74, 196),
                (m + 80, h + 4)], tension=0.5).fill(skin, width=3)
    pen.smooth([(m - 76, 200), (m - 50, 160), (m + 60, 250), (m + 80, h + 4), (m - 80, h + 4)], tension=0.35).fill(robe, width=2.6)
    for x in (-40, -10, 20):
        pen.smooth([(m + x, 215 + x * 0.3), (m + x + 10, h)], closed=False).stroke(shade(robe, -0.35), 2)
    pen.poly([(m - 52, 162), (m + 62, 252)], closed=False).stroke(gold, 5)
    # the raised left arm holds the torch up, the right hangs with a broken chain
    arm_path(pen, (m - 60, 172), (m - 92, 124), (m - 88, 80), 26, skin)
    torch_x, torch_y = m - 88, 80
    pen.rod([(torch_x + 6, 110), (torch_x - 2, 26)], rgb("wood"), 9, edge=1.6)
    pen.rrect(torch_x - 10, 20, torch_x + 8, 34, 3).fill(rgb("#8a7a52"), width=2)
    pen.glow(torch_x - 1, 0, 46, rgb("#ffb040"), alpha=200)
    pen.smooth([(torch_x - 18, 24), (torch_x - 14, -2), (torch_x - 4, 8), (torch_x + 2, -22), (torch_x + 8, 4),
                (torch_x + 18, -6), (torch_x + 14, 24)], tension=0.5).fill(rgb("#f08a2a"), width=2)
    pen.smooth([(torch_x - 9, 24), (torch_x - 3, 2), (torch_x + 2, 12), (torch_x + 8, 24)], tension=0.5) \
        .fill(rgb("#ffe066"), outline=None, flat=True)
    pen.circle(torch_x + 2, 78, 14).fill(skin, width=2.2)  # the fist around the torch
    arm_path(pen, (m + 60, 172), (m + 84, 222), (m + 78, 262), 26, skin)
    pen.rrect(m + 64, 236, m + 92, 250, 4).fill(rgb("steel_dark"), width=2)  # the shackle
    for i in range(3):
        pen.ellipse(m + 96 + i * 10, 252 + i * 9, 6, 4, rotation=35).stroke(INK, 4.5).ellipse(
            m + 96 + i * 10, 252 + i * 9, 6, 4, rotation=35).stroke(rgb("steel"), 2.4)
    # the head: hair and a full beard, calm eyes looking out
    pen.smooth([(m - 50, 110), (m - 46, 62), (m, 34), (m + 46, 62), (m + 50, 110), (m + 34, 80), (m - 34, 80)],
               tension=0.5).fill(hair, width=2.4)
    pen.smooth([(m - 42, 96), (m - 38, 64), (m, 54), (m + 38, 64), (m + 42, 96), (m + 36, 140), (m, 158), (m - 36, 140)],
               tension=0.6).fill(skin, width=3)
    for sx in (-1, 1):
        pen.ellipse(m + sx * 42, 108, 7, 11).fill(shade(skin, -0.05), width=2)
    pen.smooth([(m - 40, 120), (m - 22, 142), (m, 138), (m + 22, 142), (m + 40, 120), (m + 36, 170), (m, 196), (m - 36, 170)],
               tension=0.6).fill(hair, width=2.4)
    pen.smooth([(m - 14, 146), (m, 151), (m + 14, 146)], closed=False).stroke(rgb("#b0604a"), 3)  # the mouth
    pen.smooth([(m, 104), (m - 6, 124), (m + 4, 128)], closed=False).stroke(shade(skin, -0.45), 2.4)  # the nose
    eyes(pen, m, 104, 18, 5.5, iris=rgb("#3f6a9a"), angry=False)
    pen.poly([(m - 36, 70), (m + 36, 70)], closed=False).stroke(gold, 4)  # a laurel-gold band
    pen.pop()


FIGURES = {"minotaur": minotaur, "prometheus": prometheus}
