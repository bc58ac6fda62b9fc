"""Effect animations of the interface: result banners, map signs, the battle opening,
the door seal and the gift box. Each builder returns (pictures, bones, movements)."""

import math

import ui
import vector
from draw import Canvas, rgb, shade


def _pic(c):
    return c.finish()


def banner(text, fill, w=420, h=110, text_color="gold"):
    c = Canvas(w, h)
    c.poly([(0, 30), (50, 20), (50, h - 14), (0, h - 24), (22, h / 2 + 3)], shade(fill, -0.25))
    c.poly([(w, 30), (w - 50, 20), (w - 50, h - 14), (w, h - 24), (w - 22, h / 2 + 3)], shade(fill, -0.25))
    c.rect((36, 10, w - 36, h - 10), fill, radius=10, width=3)
    c.rect((44, 16, w - 44, h - 16), None, outline="gold", radius=7, width=2)
    c.text((w / 2, h / 2), text, h * 0.42, text_color, stroke=3, serif=True)
    return _pic(c)


def star_pic(r=26):
    c = Canvas(r * 2 + 4, r * 2 + 4)
    ui.star(c, r + 2, r + 2, r, True)
    return _pic(c)


def sword_pic(length=150, width=8, broken=None):
    c = Canvas(int(width * 5), length)
    cx = width * 2.5
    top = length * (0.45 if broken == "hilt" else 0.04)
    if broken != "blade":
        c.rect((cx - width * 2, length * 0.78, cx + width * 2, length * 0.82), "gold_dark", width=1.5)
        c.rect((cx - width * 0.4, length * 0.82, cx + width * 0.4, length * 0.97), "wood_dark", width=1.2)
        c.circle(cx, length * 0.97, width * 0.5, "gold", width=1)
    bottom = length * (0.45 if broken == "blade" else 0.78)
    c.poly([(cx - width / 2, bottom), (cx - width / 2, top + width), (cx, top), (cx + width / 2, top + width),
            (cx + width / 2, bottom)], "silver", width=1.5)
    return _pic(c)


def glow_pic(r, color):
    c = Canvas(r * 2, r * 2)
    for k in range(6):
        l = c.layer()
        l.circle(r, r, r * (1 - k * 0.15), color, outline=None)
        c.blend(l, 0.16)
    return _pic(c)


def b(name, parent=None, x=0, y=0, z=0, displays=(), rotation=0):
    out = {"name": name, "x": x, "y": y, "z": z}
    if parent:
        out["parent"] = parent
    if rotation:
        out["rotation"] = rotation
    out["displays"] = list(displays)
    return out


def f(frame, **v):
    k = {"frame": frame}
    k.update(v)
    return k


def mv(name, duration, loop, tracks, easing=0):
    return {"name": name, "duration": duration, "loop": loop, "tweenEasing": easing,
            "bones": [{"name": n, "frames": fr} for n, fr in tracks.items()]}


def victory(p):
    pics = [(p + "banner.png", banner("VICTORY", rgb("blue"))), (p + "star.png", star_pic()),
            (p + "sword.png", sword_pic())]
    disp = lambda n, a=(0.5, 0.5): {"frame": p + n, "anchor": list(a)}
    bones = [b("sword_l", None, -40, 30, 0, [disp("sword.png", (0.5, 0.15))], rotation=-40),
             b("sword_r", None, 40, 30, 0, [disp("sword.png", (0.5, 0.15))], rotation=40),
             b("banner", None, 0, 0, 2, [disp("banner.png")])]
    bones += [b("star%d" % i, None, x, 70 + (12 if i == 1 else 0), 3, [disp("star.png")]) for i, x in enumerate((-70, 0, 70))]
    tracks = {"banner": [f(0, scaleX=0.2, scaleY=0.2, opacity=0), f(14, scaleX=1.15, scaleY=1.15), f(22)],
              "sword_l": [f(0, rotation=-60, opacity=0), f(16, rotation=-60, opacity=0), f(28)],
              "sword_r": [f(0, rotation=60, opacity=0), f(16, rotation=60, opacity=0), f(28)]}
    for i in range(3):
        start = 22 + i * 7
        tracks["star%d" % i] = [f(0, scaleX=0, scaleY=0, opacity=0), f(start, scaleX=0, scaleY=0, opacity=0),
                                f(start + 8, scaleX=1.4, scaleY=1.4), f(start + 14)]
    return pics, bones, [mv("Animation1", 60, False, tracks, 2)]


def defeat(p):
    pics = [(p + "banner.png", banner("DEFEAT", rgb("#5a4a4a"), text_color="#d8d2c8")),
            (p + "blade.png", sword_pic(broken="blade")), (p + "hilt.png", sword_pic(broken="hilt"))]
    disp = lambda n, a=(0.5, 0.5): {"frame": p + n, "anchor": list(a)}
    bones = [b("hilt", None, -30, 50, 0, [disp("hilt.png", (0.5, 0.2))], rotation=-25),
             b("blade", None, 30, 90, 1, [disp("blade.png", (0.5, 0.9))], rotation=35),
             b("banner", None, 0, 0, 2, [disp("banner.png")])]
    tracks = {"banner": [f(0, y=120, opacity=0), f(18, y=-8), f(26)],
              "hilt": [f(0, opacity=0), f(20, opacity=0, y=10), f(34)],
              "blade": [f(0, opacity=0), f(20, opacity=0, y=10), f(34, rotation=-10), f(60, y=-30, rotation=-25)]}
    return pics, bones, [mv("Animation3", 60, False, tracks, 2)]


def word_pic(text, color, w=150, h=56):
    c = Canvas(w, h)
    c.rect((3, 3, w - 3, h - 3), shade(color, -0.3), radius=h / 2 - 3, width=2.5)
    c.text((w / 2, h / 2), text, h * 0.5, "white", stroke=2.5)
    return _pic(c)


def winlose(p):
    pics = [(p + "win.png", word_pic("WIN", rgb("#3f7cc8"))), (p + "lose.png", word_pic("LOSE", rgb("#c8452f")))]
    bones = [b("mark", None, 0, 30, 0, [{"frame": p + "win.png"}, {"frame": p + "lose.png"}])]
    pop = lambda d: [f(0, display=d, scaleX=0.1, scaleY=0.1, opacity=0), f(10, display=d, scaleX=1.25, scaleY=1.25),
                     f(16, display=d), f(50, display=d), f(60, display=d, opacity=0)]
    return pics, bones, [mv("win", 60, False, {"mark": pop(0)}, 2), mv("lose", 60, False, {"mark": pop(1)}, 2)]


def flag(p):
    pole = Canvas(10, 90)
    pole.rect((3, 4, 7, 90), "wood_dark", width=1.2)
    pole.circle(5, 5, 4, "gold", width=1)
    pics = [(p + "pole.png", _pic(pole))]
    for i in range(3):
        c = Canvas(22, 36)
        c.rect((0, 2, 22, 34), "blue", width=1.5, outline="outline")
        if i == 2:
            c.poly([(10, 2), (22, 2), (22, 34), (10, 34), (16, 18)], "blue", outline=None)
        if i == 1:
            c.star(11, 18, 8, 3.5, "gold", width=1)
        c.line([(0, 5), (22, 5)], "gold", 2)
        pics.append((p + "cloth%d.png" % i, _pic(c)))
    bones = [b("pole", None, 0, 0, 0, [{"frame": p + "pole.png", "anchor": [0.5, 0.0]}]),
             b("cloth0", "pole", 4, 70, 1, [{"frame": p + "cloth0.png", "anchor": [0.0, 0.5]}])]
    bones += [b("cloth%d" % i, "cloth%d" % (i - 1), 20, 0, 1 + i, [{"frame": p + "cloth%d.png" % i, "anchor": [0.0, 0.5]}])
              for i in (1, 2)]
    tracks = {"cloth%d" % i: [f(0, rotation=-6 + i * 2), f(12 + i * 3, rotation=6 - i), f(24 + i * 3, rotation=-6 + i * 2), f(48, rotation=-6 + i * 2)]
              for i in range(3)}
    return pics, bones, [mv("qizi", 48, True, tracks, 3)]


def crossed_swords(p):
    pics = [(p + "sword.png", sword_pic(70, 5)), (p + "glow.png", glow_pic(36, "#ffdd66"))]
    disp = lambda n, a=(0.5, 0.5): {"frame": p + n, "anchor": list(a)}
    bones = [b("glow", None, 30, 34, 0, [disp("glow.png")]),
             b("sword_l", None, 14, 8, 1, [disp("sword.png", (0.5, 0.1))], rotation=35),
             b("sword_r", None, 46, 8, 2, [disp("sword.png", (0.5, 0.1))], rotation=-35)]
    tracks = {"sword_l": [f(0), f(20, y=5, rotation=-6), f(40)], "sword_r": [f(0), f(20, y=5, rotation=6), f(40)],
              "glow": [f(0, opacity=120), f(20, opacity=255, scaleX=1.2, scaleY=1.2), f(40, opacity=120)]}
    return pics, bones, [mv("jian", 40, True, tracks, 3)]


def opening(p):
    pics = [(p + "banner.png", banner("FIGHT!", rgb("red"), w=360, h=120)), (p + "sword.png", sword_pic(180, 10)),
            (p + "spark.png", glow_pic(60, "#fff3b0"))]
    disp = lambda n, a=(0.5, 0.5): {"frame": p + n, "anchor": list(a)}
    bones = [b("sword_l", None, -40, -40, 0, [disp("sword.png", (0.5, 0.1))], rotation=40),
             b("sword_r", None, 40, -40, 1, [disp("sword.png", (0.5, 0.1))], rotation=-40),
             b("spark", None, 0, 60, 2, [disp("spark.png")]),
             b("banner", None, 0, -20, 3, [disp("banner.png")])]
    tracks = {"sword_l": [f(0, x=-300, opacity=0), f(18, x=-20), f(24), f(70), f(90, opacity=0)],
              "sword_r": [f(0, x=300, opacity=0), f(18, x=20), f(24), f(70), f(90, opacity=0)],
              "spark": [f(0, opacity=0, scaleX=0.2, scaleY=0.2), f(20, opacity=0, scaleX=0.2, scaleY=0.2),
                        f(26, scaleX=2.0, scaleY=2.0), f(40, opacity=0, scaleX=2.5, scaleY=2.5), f(90, opacity=0)],
              "banner": [f(0, opacity=0, scaleX=3, scaleY=3), f(24, opacity=0, scaleX=3, scaleY=3), f(34), f(70),
                         f(90, opacity=0, scaleX=1.3, scaleY=1.3)]}
    return pics, bones, [mv("Animation1", 90, False, tracks, 2)]


def door_seal(p):
    pics = [(p + "glow.png", glow_pic(150, "#ffcf6a"))]
    file_disp = lambda n: {"file": "Animation/door/%s.png" % n}
    bones = [b("glow", None, 0, 0, 0, [{"frame": p + "glow.png"}]),
             b("wings", None, 0, 0, 1, [file_disp("dragon2")]), b("ring", None, 0, 0, 2, [file_disp("dragon0")]),
             b("head", None, 0, 0, 3, [file_disp("dragon1")]), b("eyes", None, 0, 0, 4, [file_disp("dragon3")])]
    one = {"ring": [f(0, scaleX=0.1, scaleY=0.1, rotation=-180, opacity=0), f(18, scaleX=1.1, scaleY=1.1), f(24)],
           "wings": [f(0, scaleX=0, opacity=0), f(14, scaleX=0, opacity=0), f(28, scaleX=1.1), f(34)],
           "head": [f(0, y=80, opacity=0), f(20, y=80, opacity=0), f(32, y=-6), f(38)],
           "eyes": [f(0, opacity=0), f(36, opacity=0), f(40, scaleX=1.3, scaleY=1.3), f(45)],
           "glow": [f(0, opacity=0), f(30, opacity=0), f(45, opacity=200)]}
    two = {"glow": [f(0, opacity=200), f(10, opacity=255, scaleX=1.3, scaleY=1.3), f(40, opacity=0, scaleX=1.6, scaleY=1.6)],
           "eyes": [f(0), f(8, scaleX=1.2, scaleY=1.2), f(30, opacity=0), f(40, opacity=0)],
           "head": [f(0), f(30, opacity=0), f(40, opacity=0)],
           "ring": [f(0), f(30, opacity=0, rotation=90), f(40, opacity=0)],
           "wings": [f(0), f(30, opacity=0, scaleX=1.3), f(40, opacity=0)]}
    return pics, bones, [mv("loding1", 45, False, one, 2), mv("loding2", 40, False, two, 1)]


def gift(p):
    box = Canvas(80, 60)
    box.rect((4, 4, 76, 58), "red", radius=5, width=2.5)
    box.rect((34, 4, 46, 58), "gold", width=1.5)
    lid = Canvas(92, 30)
    lid.rect((2, 10, 90, 28), "red", radius=5, width=2.5)
    lid.rect((40, 10, 52, 28), "gold", width=1.5)
    lid.ellipse((22, 0, 46, 14), None, outline="gold", width=5)
    lid.ellipse((46, 0, 70, 14), None, outline="gold", width=5)
    sparkle = Canvas(24, 24)
    sparkle.star(12, 12, 11, 3, "#fff6b0", points=4, width=1)
    pics = [(p + "box.png", _pic(box)), (p + "lid.png", _pic(lid)), (p + "sparkle.png", _pic(sparkle))]
    bones = [b("box", None, 0, 0, 1, [{"frame": p + "box.png", "anchor": [0.5, 0.0]}]),
             b("lid", "box", 0, 56, 2, [{"frame": p + "lid.png", "anchor": [0.5, 0.2]}])]
    bones += [b("sparkle%d" % i, None, x, y, 3, [{"frame": p + "sparkle.png"}]) for i, (x, y) in enumerate(((-44, 70), (44, 40), (0, 100)))]
    tracks = {"box": [f(0), f(10, scaleY=0.9), f(20, y=12), f(30), f(60)],
              "lid": [f(0), f(16, y=10, rotation=-12), f(26), f(60)]}
    for i in range(3):
        s = 2 + i * 15
        tracks["sparkle%d" % i] = [f(0, opacity=0, scaleX=0.2, scaleY=0.2), f(s, opacity=0, scaleX=0.2, scaleY=0.2),
                                   f(s + 10, rotation=45), f(s + 20, opacity=0, rotation=90, scaleX=0.2, scaleY=0.2), f(60, opacity=0)]
    return pics, bones, [mv("activity", 60, True, tracks, 3)]


BUILDERS = {"victory": victory, "defeat": defeat, "winlose": winlose, "qizhi": flag, "jian": crossed_swords,
            "kaishi": opening, "men": door_seal, "Animation_activity": gift}


def build(name, prefix):
    return BUILDERS[name](prefix)


# --- the impact of a melee clash (plain pictures the battle scales and fades) ---------------

def hit_spark(p):
    """A white-hot star of sparks with a warm halo: reads on any backdrop, grass or ash."""
    s = p["size"]
    pen = vector.Pen(s, s)
    c = s / 2
    pen.glow(c, c, c, rgb("#ffb040"), alpha=200)
    pen.star(c, c, c * 0.92, c * 0.16, points=8, turn=-90).fill(rgb("#ffd060"), outline=None, flat=True)
    pen.star(c, c, c * 0.62, c * 0.12, points=8, turn=-67.5).fill(rgb("#fff4c0"), outline=None, flat=True)
    pen.circle(c, c, c * 0.16).fill(rgb("white"), outline=None, flat=True)
    for i in range(6):  # flying chips, unevenly spaced so the burst does not look stamped
        a = math.radians(i * 60 + 17 + (i % 2) * 21)
        r = c * (0.7 + 0.12 * (i % 3))
        pen.circle(c + math.cos(a) * r, c + math.sin(a) * r, 1.4 + (i % 2)).fill(rgb("#fff4c0"), outline=None, flat=True)
    return pen.finish()


def hit_dust(p):
    """A low, wide puff of the ground's dust kicked up by the stamping feet."""
    w, h = p["width"], p["height"]
    pen = vector.Pen(w, h)
    puffs = [(0.22, 0.62, 0.2), (0.4, 0.5, 0.26), (0.6, 0.52, 0.24), (0.78, 0.64, 0.18), (0.5, 0.7, 0.3)]
    for x, y, r in puffs:
        pen.glow(w * x, h * y, w * r, rgb("#c8b89a"), alpha=150)
    for x, y, r in puffs[:4]:  # denser cores, so the puff has body without hard edges
        pen.glow(w * x, h * (y - 0.08), w * r * 0.55, rgb("#e2d6bc"), alpha=190)
    return pen.finish()


PICTURE_DRAWERS = {"hit_spark": hit_spark, "hit_dust": hit_dust}
