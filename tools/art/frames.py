"""Draws the sprite frames of the interface sheets, chosen by frame name."""

import math
import random
import re

import battle_art
import catalog
import city_scenes
import figures
import shapes
import ui
from draw import Canvas, rgb, shade, mix, PALETTE

LANDS = catalog.load_json("art", "pictures.json")["landscapes"]
CITIES = catalog.load_json("map", "campaign.json")["cities"]
QUALITY_NAMES = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V"}


def smoke(i, n, size, color):
    """Frame i of n of a puff that swells and thins out."""
    c = Canvas(size, size)
    r = random.Random(7 + n)
    t = (i + 1) / n
    for k in range(7):
        a = k * 2 * math.pi / 7 + r.random()
        d = size * 0.12 + size * 0.2 * t
        cx, cy = size / 2 + math.cos(a) * d, size / 2 + math.sin(a) * d * 0.8
        rr = size * (0.12 + 0.12 * t) * (0.8 + 0.4 * r.random())
        l = c.layer()
        l.circle(cx, cy, rr, color, outline=shade(color, -0.3), width=1.5)
        c.blend(l, max(0.15, 1.0 - t * 0.8))
    return c.finish()


def portrait(name):
    hero_id, variant = map(int, re.match(r"head/head_(\d+)_(\d+)\.png", name).groups())
    return figures.portrait(figures.Look(catalog.hero_kinds()[hero_id], variant if variant else 0))


def city_vignette(name):
    city = int(re.match(r"city/city_(\d+)\.png", name).group(1))
    land, motifs = city_scenes.all_scenes()[city]
    return city_scenes.picture(city, land, motifs, CITIES[str(city)]["style"])


def hero_bound(kind):
    s = 96
    c = Canvas(s, s)
    if kind == "null":
        c.rect((3, 3, s - 3, s - 3), "#3b2f26", outline="wood", radius=12, width=3)
        c.rect((10, 10, s - 10, s - 10), None, outline="#55463a", radius=8, width=2)
        return c.finish()
    if kind == "none0":
        c.rect((3, 3, s - 3, s - 3), "#2a2522", outline="stone_dark", radius=12, width=3)
        c.rect((s / 2 - 16, s / 2 - 4, s / 2 + 16, s / 2 + 22), "gold_dark", radius=4, width=2)
        c.arc((s / 2 - 11, s / 2 - 22, s / 2 + 11, s / 2 + 4), 180, 360, "steel", 5)
        c.circle(s / 2, s / 2 + 8, 4, "ink", outline=None)
        return c.finish()
    if kind == "x":
        col = rgb("gold")
    else:
        col = rgb(ui.quality_color(int(kind[-1])))
    selected = kind.startswith("select")
    if selected:
        glow = c.layer()
        glow.rect((0, 0, s, s), shade(col, 0.5), outline=None, radius=16)
        c.blend(glow, 0.7)
    c.rect((4, 4, s - 4, s - 4), None, outline=shade(col, -0.4), radius=12, width=8)
    c.rect((6, 6, s - 6, s - 6), None, outline=col, radius=10, width=4)
    for x, y in ((10, 10), (s - 10, 10), (10, s - 10), (s - 10, s - 10)):
        c.star(x, y, 7 if selected else 5, 3, shade(col, 0.4) if kind != "x" else "white", width=1)
    return c.finish()


TYPE_COLORS = {"all": "#8a5a34", "normal": "#b5553a", "pierce": "#4f8a3a", "magic": "#5b4a9e"}


def type_tab(kind, selected, w=110, h=46):
    c = Canvas(w, h + 10)
    ui.tab(c, (2, 2, w - 2, h), TYPE_COLORS[kind], kind.upper(), selected)
    return c.finish()


def icon(kind, size=40):
    c = Canvas(size, size)
    r = size * 0.42
    if kind in ("pierce", "normal", "magic"):
        ui.attack_icon(c, kind, size / 2, size / 2, r)
    elif kind in ("fabric", "leather", "heavy"):
        ui.defense_icon(c, kind, size / 2, size / 2, r)
    elif kind == "coin":
        ui.coin(c, size / 2, size / 2, r)
    elif kind == "diamond":
        ui.diamond(c, size / 2, size / 2, r)
    return c.finish()


def quality_mark(q):
    c = Canvas(44, 44)
    col = ui.quality_color(q)
    c.poly([(22, 2), (41, 15), (34, 41), (10, 41), (3, 15)], col, width=2)
    c.poly([(22, 8), (34, 17), (22, 21), (10, 17)], shade(col, 0.45), outline=None)
    c.text((22, 28), QUALITY_NAMES[q], 14, "white", stroke=2)
    return c.finish()


def plate(w, h, color="#3b2a20"):
    c = Canvas(w, h)
    c.rect((1, 1, w - 1, h - 1), color, outline="gold_dark", radius=h / 2 - 1, width=2)
    return c.finish()


def word(text, w=120, h=40, color="gold"):
    c = Canvas(w, h)
    c.text((w / 2, h / 2), text, h * 0.55, color, stroke=2.5)
    return c.finish()


def pop_handle(open_side):
    w, h = 44, 96
    c = Canvas(w, h)
    c.rect((2, 2, w - 2, h - 2), "wood", radius=12, width=2)
    d = -1 if open_side else 1
    cx, cy = w / 2, h / 2
    c.poly([(cx + 8 * d, cy - 14), (cx - 8 * d, cy), (cx + 8 * d, cy + 14)], "gold", width=1.5)
    return c.finish()


def recruit_site(kind):
    w, h = 200, 150
    c = Canvas(w, h, ss=2)
    shapes.landscape(c, LANDS["meadow"], {"school": 1, "union": 2, "tavern": 3}[kind], horizon=50)
    style = {"school": {"shape": "temple", "wall": "#e6dcc8", "roof": "#3f7cc8", "flag": "#3f7cc8"},
             "union": {"shape": "castle", "wall": "#c8c0b0", "roof": "#5b4a9e", "flag": "#f2c14e"},
             "tavern": {"shape": "village", "wall": "#d8c49a", "roof": "#8a5a34", "flag": "#c8452f"}}[kind]
    # No name on the picture: the site card and the recruitment panel write it beside it.
    shapes.castle(c, w / 2, h - 22, 140, style)
    f = c.layer()
    f.rect((1, 1, w - 1, h - 1), None, outline="wood_dark", radius=8, width=4)
    c.blend(f)
    return c.finish()


def employ_tab(name):
    selected = name in ("tab_0", "tab1_0")
    col = "#3f7cc8" if name == "tab1_0" else "#8a5a34"
    c = Canvas(96, 60)
    ui.tab(c, (2, 2, 94, 50), col, None, selected)
    # A small star at the edge: the middle carries the offered hero's name.
    ui.star(c, 12, 27, 7 if selected else 6, selected)
    return c.finish()


def task_tab(n, state):
    """state 0 selected, 1 normal, 2 (or 3) not available."""
    c = Canvas(96, 70)
    col = {0: "#c8452f", 1: "#8a5a34"}.get(state, "#5a5550")
    c.rect((4, 4, 92, 62), "wood_dark", radius=10, width=2)
    c.rect((8, 8, 88, 58), col, radius=8, width=1.5)
    if state == 0:
        c.rect((6, 6, 90, 60), None, outline="gold", radius=9, width=3)
    c.rect((24, 16, 72, 50), "parchment" if state < 2 else "#8a8580", radius=4, width=1.5)
    c.text((48, 33), QUALITY_NAMES[n], 18, "wood_dark" if state < 2 else "#4a4540")
    return c.finish()


def talent_icon(kind, level):
    c = Canvas(64, 64)
    col = rgb("#3f7cc8") if level == 0 else rgb("#9e88db")
    c.circle(32, 32, 29, shade(col, -0.3), width=2)
    c.circle(32, 32, 24, col, width=1.5)
    if kind == "city":
        shapes.castle(c, 32, 48, 42, {"shape": "tower", "wall": "#e6dcc8", "roof": "#c8452f", "flag": "#f2c14e", "ground": col})
    elif kind == "money":
        ui.coin(c, 26, 36, 11)
        ui.coin(c, 38, 28, 11)
    elif kind == "battle":
        ui.sword(c, 16, 48, 48, 16, 3)
        ui.sword(c, 48, 48, 16, 16, 3)
    else:
        c.rect((18, 14, 46, 50), "parchment", radius=3, width=1.5)
        for y in (22, 30, 38):
            c.line([(23, y), (41, y)], "wood", 2)
    if level == 1:
        c.star(50, 14, 9, 4, "gold", width=1)
    return c.finish()


def talent_button(selected):
    c = Canvas(110, 110)
    if selected:
        g = c.layer()
        g.rect((0, 0, 110, 110), "#fff0a0", outline=None, radius=20)
        c.blend(g, 0.6)
    c.rect((6, 6, 104, 104), "wood_dark", radius=16, width=2)
    c.rect((11, 11, 99, 99), "#6e4a2a" if not selected else "#a06a3a", radius=12, width=1.5)
    if selected:
        c.rect((8, 8, 102, 102), None, outline="gold", radius=14, width=3)
    return c.finish()


def round_button(kind, on=True, pressed=False):
    s = 72
    c = Canvas(s, s)
    col = "#8a5a34" if not pressed else "#6e4a2a"
    c.circle(s / 2, s / 2, s / 2 - 3, "gold_dark", width=2)
    c.circle(s / 2, s / 2, s / 2 - 8, col, width=1.5)
    cx, cy = s / 2, s / 2
    if kind == "option":
        for i in range(8):
            a = math.radians(i * 45)
            c.circle(cx + math.cos(a) * 15, cy + math.sin(a) * 15, 5, "silver", width=1.2)
        c.circle(cx, cy, 14, "silver", width=1.5)
        c.circle(cx, cy, 5, col, width=1.2)
    elif kind == "music":
        c.line([(cx - 6, cy + 12), (cx - 6, cy - 14), (cx + 12, cy - 18), (cx + 12, cy + 8)], "white", 3)
        c.circle(cx - 10, cy + 13, 5, "white", width=1.2)
        c.circle(cx + 8, cy + 9, 5, "white", width=1.2)
    else:
        c.poly([(cx - 16, cy - 6), (cx - 8, cy - 6), (cx + 4, cy - 16), (cx + 4, cy + 16), (cx - 8, cy + 6), (cx - 16, cy + 6)], "white", width=1.5)
        if on:
            c.arc((cx - 4, cy - 12, cx + 16, cy + 12), 300, 60, "white", 2.5)
    if not on:
        c.line([(cx - 18, cy + 18), (cx + 18, cy - 18)], "red", 5)
    return c.finish()


def volume_plate(w=150, h=44):
    """The strip beside a music or sound switch that holds its level and the two step buttons."""
    c = Canvas(w, h)
    c.rect((1, 1, w - 1, h - 1), "#3b2a20", outline="gold_dark", radius=h / 2 - 1, width=2)
    c.rect((w / 2 - 26, 7, w / 2 + 26, h - 7), "#20303b", outline=None, radius=8)
    return c.finish()


def volume_step(up):
    """A round step button: a minus to lower the level, a plus to raise it."""
    s = 40
    c = Canvas(s, s)
    c.circle(s / 2, s / 2, s / 2 - 2, "gold_dark", width=1.5)
    c.circle(s / 2, s / 2, s / 2 - 6, "#8a5a34", width=1)
    c.line([(s / 2 - 8, s / 2), (s / 2 + 8, s / 2)], "white", 4)
    if up:
        c.line([(s / 2, s / 2 - 8), (s / 2, s / 2 + 8)], "white", 4)
    return c.finish()


def ring():
    s = 92
    c = Canvas(s, s)
    c.circle(s / 2, s / 2, s / 2 - 3, None, outline="#5fd0ff", width=9)
    c.circle(s / 2, s / 2, s / 2 - 3, None, outline="#1f5f9a", width=2)
    return c.finish()


def badge():
    c = Canvas(120, 120)
    ui.shield(c, 60, 62, 88, 104, "blue")
    c.star(60, 56, 26, 11, "gold")
    ui.sword(c, 26, 112, 94, 14, 3)
    return c.finish()


def tip(n):
    c = Canvas(140, 140)
    c.rect((4, 4, 136, 136), "parchment", outline="wood_dark", radius=14, width=3)
    if n == 0:
        for i, q in enumerate((1, 3, 5)):
            c.poly([(30 + i * 40, 95 - i * 20), (50 + i * 40, 95 - i * 20), (40 + i * 40, 75 - i * 20)],
                   ui.quality_color(q), width=1.5)
        c.line([(24, 110), (116, 30)], "green", 4)
        c.poly([(116, 30), (100, 34), (110, 46)], "green", width=1)
    else:
        c.line([(70, 24), (70, 112)], "wood_dark", 4)
        c.line([(26, 44), (114, 44)], "wood_dark", 4)
        ui.attack_icon(c, "normal", 34, 80, 20)
        ui.defense_icon(c, "heavy", 106, 80, 20)
        c.rect((46, 110, 94, 118), "wood_dark", width=1.5)
    return c.finish()


def star_frame(filled):
    c = Canvas(36, 36)
    ui.star(c, 18, 19, 16, filled)
    return c.finish()


def close_frame():
    c = Canvas(64, 64)
    ui.close_x(c, 32, 32, 29)
    return c.finish()


def rank_mark(q):
    """The quality's rank I to V on a dark shield, readable without telling the frame colours
    apart: the numeral and the number of notches on the rim both count the rank."""
    s = 34
    c = Canvas(s, s)
    c.poly([(3, 4), (s - 3, 4), (s - 3, 18), (s / 2, s - 2), (3, 18)], "#1e1a24", outline="white", width=2)
    for i in range(q):
        x = s / 2 + (i - (q - 1) / 2) * 5
        c.circle(x, 8, 1.6, "gold", outline=None)
    c.text((s / 2, 19), QUALITY_NAMES[q], 12 if q != 3 else 11, "white", stroke=1.5)
    return c.finish()


def draw_frame(name):
    """Picture of one frame, by its name."""
    m = re.match(r"y00(\d)\.png$", name)
    if m:
        return smoke(int(m.group(1)) - 1, 5, 64, "#d8d2c8")
    m = re.match(r"ss0(\d)\.png$", name)
    if m:
        return smoke(int(m.group(1)) - 1, 4, 96, "#e8dcc0")
    if name.startswith("head/"):
        return portrait(name)
    if name.startswith("city/"):
        return city_vignette(name)
    base = name.split("/", 1)[1][:-4]
    folder = name.split("/", 1)[0]
    if battle_art.draws(folder):
        return battle_art.draw_frame(folder, base)
    if folder == "heroBound":
        if base.startswith("rank_"):
            return rank_mark(int(base[len("rank_"):]))
        return hero_bound(base[len("bound_"):])
    if folder == "public":
        return {"badge0": badge, "icon_coin": lambda: icon("coin"), "icon_diamond": lambda: icon("diamond")}[base]()
    if folder == "preScene":
        if base.startswith("icon_"):
            return icon(base[5:])
        m = re.match(r"(all|normal|pierce|magic)([12])$", base)
        if m:
            return type_tab(m.group(1), m.group(2) == "1")
        if re.match(r"q\d$", base):
            return quality_mark(int(base[1]))
        return {"autosort1": lambda: word("AUTO"), "lastsort1": lambda: word("CLEAR"),
                "bound_nums": lambda: plate(40, 24), "bound_values": lambda: plate(84, 24, "#20303b"),
                "btn_pop0": lambda: pop_handle(False), "btn_pop1": lambda: pop_handle(True)}[base]()
    if folder == "employPage":
        if base.startswith("e_"):
            return recruit_site(base[2:])
        return employ_tab(base)
    if folder == "taskPage":
        m = re.match(r"tab(\d)_(\d)$", base)
        return task_tab(int(m.group(1)), int(m.group(2)))
    if folder == "talentPage":
        if base.startswith("btn0"):
            return talent_button(base == "btn0_1")
        kind, level = base.split("_")
        return talent_icon(kind, int(level))
    if folder == "rolePage":
        kind, state = base.split("_")
        return type_tab(kind, state == "0")
    if folder == "mapScene":
        if base == "sign1":
            return ring()
        if base == "volume_plate":
            return volume_plate()
        if base.startswith("btn_volume_"):
            return volume_step(base == "btn_volume_up")
        m = re.match(r"btn_(option|music|sound)_(up|down|open|close)$", base)
        return round_button(m.group(1), on=m.group(2) != "close", pressed=m.group(2) == "down")
    if folder == "levelScene":
        return close_frame() if base == "btn_close" else star_frame(base == "star0")
    if folder == "battleWarScene":
        return tip(int(base[-1]))
    if folder == "dialog":
        return close_frame()
    raise KeyError("no drawing for frame " + name)
