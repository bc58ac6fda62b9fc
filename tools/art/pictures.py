"""Draws every plain picture of the catalogue (files loaded by path, not from a sheet)."""

import math
import os
import random
import sys

import draw
import shapes
import ui
from cards import card
from gods import god
from draw import Canvas, rgb, shade, mix
import catalog
import battle_art
import frontend
import map_pictures
import effects

# The desktop entry's icon is drawn once, in desktop/icon.py; the window shows the same picture.
sys.path.insert(0, os.path.join(os.path.dirname(catalog.ASSETS), "desktop"))
import icon  # noqa: E402

LANDS = catalog.load_json("art", "pictures.json")["landscapes"]
CITIES = catalog.load_json("map", "campaign.json")["cities"]


def battlefield(p):
    c = Canvas(960, 720, ss=2)
    land = LANDS[p["land"]]
    r = random.Random(land["seed"])
    back = [(x, 300 + r.uniform(-6, 8), r.uniform(0.9, 1.3)) for x in range(30, 960, 70)]
    r = shapes.landscape(c, land, p.get("variant", 0), horizon=270, props_at=back, ground_props=26)
    # faint bands where the five lanes stand, so the eye reads rows
    bands = c.layer()
    for lane_y in (400, 472, 544, 616, 688):
        bands.ellipse((-40, lane_y - 16, 1000, lane_y + 14), shade(land["ground"][0], 0.35), outline=None)
    c.blend(bands, 0.25)
    return c.finish()


def backdrop(p):
    c = Canvas(960, 720, ss=2)
    land = LANDS[p["land"]]
    props = [(x, 330 + (x * 37 % 50), 1.4) for x in range(40, 960, 90)]
    shapes.landscape(c, land, 3, horizon=300, props_at=props, ground_props=30)
    shapes.castle(c, 480, 520, 260, CITIES["9999"]["style"])
    veil = c.layer()
    veil.rect((0, 0, 960, 720), "#000000", outline=None)
    c.blend(veil, 0.15)
    ui.panel(c, (220, 40, 740, 120), radius=18)
    c.text((480, 80), p["title"], 40, "gold", stroke=3, serif=True)
    return c.finish()


def logo_studio(p):
    c = Canvas(960, 720, bg="#101014")
    c.circle(480, 300, 120, "#1f2430", outline="gold", width=5)
    # a quill: a curved feather with a nib
    pts = [(430, 400), (470, 300), (520, 220), (560, 180), (545, 250), (505, 330), (445, 405)]
    c.poly(pts, "white", outline="gold_dark", width=3)
    c.line([(440, 405), (548, 190)], "gold_dark", 3)
    c.poly([(425, 400), (445, 405), (420, 440)], "steel", width=2)
    c.text((480, 500), p["title"], 72, "white", stroke=3, stroke_fill="gold_dark", serif=True)
    c.text((480, 570), p["subtitle"], 30, "gold", bold=False)
    return c.finish()


def logo_game(p):
    c = Canvas(960, 720, ss=2)
    c.gradient((0, 0, 960, 720), "#1b2a4a", "#0b0f1c")
    rays = c.layer()
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 9)
        rays.poly([(480, 300), (480 + 800 * math.cos(a0), 300 + 800 * math.sin(a0)),
                   (480 + 800 * math.cos(a1), 300 + 800 * math.sin(a1))], "gold", outline=None)
    c.blend(rays, 0.12)
    ui.sword(c, 330, 470, 630, 130, 9)
    ui.sword(c, 630, 470, 330, 130, 9)
    ui.shield(c, 480, 300, 190, 230, "blue")
    c.star(480, 285, 50, 22, "gold")
    c.text((480, 520), p["title"], 96, "gold", stroke=5, serif=True)
    c.text((480, 600), p["subtitle"], 32, "parchment", stroke=2, bold=False, serif=True)
    return c.finish()


def end_picture(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    ui.panel(c, (0, 0, w, h), radius=20, width=8)
    scene = Canvas(w - 60, h - 130, ss=2)
    shapes.landscape(scene, LANDS["meadow"], 7, horizon=140,
                     props_at=[(x, 170, 0.9) for x in range(20, w - 60, 80)], ground_props=10)
    shapes.castle(scene, (w - 60) / 2, h - 160, 220, CITIES["9999"]["style"])
    c.paste(scene.finish(), (30, 30))
    c.rect((30, 30, w - 30, h - 100), None, outline="wood_dark", width=3)
    for i, x in enumerate((90, w - 90)):
        c.line([(x, 60), (x, 130)], "ink", 2)
        c.poly([(x, 60), (x + 40, 72), (x, 86)], "blue", width=1.5)
    c.text((w / 2, h - 62), "Victory over the Dark Lord", 30, "wood_dark", serif=True)
    return c.finish()


def banner_text(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.poly([(0, 20), (40, 10), (40, h - 10), (0, h - 20), (18, h / 2)], "red")
    c.poly([(w, 20), (w - 40, 10), (w - 40, h - 10), (w, h - 20), (w - 18, h / 2)], "red")
    c.rect((30, 6, w - 30, h - 6), "red", radius=8, width=3)
    c.text((w / 2, h / 2), p["text"], h * 0.4, "gold", stroke=3, serif=True)
    return c.finish()


def light_rays(p):
    s = p["size"]
    c = Canvas(s, s)
    glow = c.layer()
    for k in range(6):
        rr = s * 0.5 * (1 - k / 6)
        glow.circle(s / 2, s / 2, rr, "#fff3b0", outline=None)
        c.blend(glow, 0.08)
    rays = c.layer()
    for i in range(12):
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 12)
        rays.poly([(s / 2, s / 2), (s / 2 + s * 0.5 * math.cos(a0), s / 2 + s * 0.5 * math.sin(a0)),
                   (s / 2 + s * 0.5 * math.cos(a1), s / 2 + s * 0.5 * math.sin(a1))], "#ffe27a", outline=None)
    c.blend(rays, 0.45)
    return c.finish()


def shadow(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    for k in range(5):
        l = c.layer()
        f = 1 - k * 0.15
        l.ellipse((w / 2 - w / 2 * f, h / 2 - h / 2 * f, w / 2 + w / 2 * f, h / 2 + h / 2 * f), "#000000", outline=None)
        c.blend(l, 0.16)
    return c.finish()


def door(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h, ss=2)
    c.rect((0, 0, w, h), "wood_dark", width=4)
    for i in range(6):
        x = 14 + i * (w - 28) / 6
        c.rect((x, 14, x + (w - 28) / 6 - 4, h - 14), shade("wood", (i % 2) * 0.06), width=2)
    for y in (110, h / 2, h - 110):
        c.rect((0, y - 18, w, y + 18), "steel_dark", width=2)
        for x in range(30, w, 60):
            c.circle(x, y, 6, "steel", width=1.5)
    edge = w - 20 if p["side"] == "left" else 20
    c.rect((edge - 14, 0, edge + 14, h), "gold_dark", width=2)
    c.circle(w - 70 if p["side"] == "left" else 70, h / 2, 26, None, outline="gold", width=7)
    return c.finish()


def emblem(p):
    """Four layers of the dragon seal that appears where the doors meet."""
    s = p["size"]
    c = Canvas(s, s)
    m = s / 2
    piece = p["piece"]
    if piece == 0:      # the ring
        c.circle(m, m, s * 0.46, "gold_dark", width=3)
        c.circle(m, m, s * 0.38, "#3a1f1a", width=2)
        for i in range(12):
            a = math.radians(i * 30)
            c.circle(m + math.cos(a) * s * 0.42, m + math.sin(a) * s * 0.42, s * 0.025, "gold", width=1)
    elif piece == 1:    # the dragon's head
        head = [(m - 70, m + 40), (m - 40, m - 40), (m, m - 75), (m + 40, m - 40), (m + 70, m + 40),
                (m + 30, m + 20), (m, m + 75), (m - 30, m + 20)]
        c.poly([(m + (x - m) * s / 300, m + (y - m) * s / 300) for x, y in head], "#b5322a", width=3)
        for sx in (-1, 1):
            c.poly([(m + sx * 22, m - 10), (m + sx * 42, m - 22), (m + sx * 30, m + 2)], "gold", width=1.5)
    elif piece == 2:    # the wings behind everything
        for sx in (-1, 1):
            pts = [(m + sx * 40, m), (m + sx * 140, m - 110), (m + sx * 130, m - 40),
                   (m + sx * 145, m + 10), (m + sx * 110, m + 20), (m + sx * 120, m + 70), (m + sx * 50, m + 40)]
            c.poly([(m + (x - m) * s / 300, m + (y - m) * s / 300) for x, y in pts], "#6e2a2a", width=3)
    else:               # horns and eyes glowing on top
        for sx in (-1, 1):
            c.poly([(m + sx * 30, m - 52), (m + sx * 62, m - 118), (m + sx * 46, m - 46)], "parchment", width=2)
            c.circle(m + sx * 24, m - 16, 7, "#ffe066", width=1.5)
    return c.finish()


def close_button(p):
    s = p["size"]
    c = Canvas(s, s)
    ui.close_x(c, s / 2, s / 2, s / 2 - 3)
    return c.finish()


def text_button(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h + 6)
    ui.button(c, (3, 3, w - 3, h - 3), "green", p["text"], pressed=p["pressed"])
    return c.finish()


def teach(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    ui.panel(c, (0, 0, w, h), radius=18, width=7)
    c.text((w / 2, 50), p["title"], 36, "wood_dark", serif=True)
    c.line([(60, 82), (w - 60, 82)], "wood", 2)
    for i, line in enumerate(p["lines"]):
        c.text((w / 2, 130 + i * 56), line, 26, "ink", bold=False)
    ui.star(c, 50, 50, 20, True)
    ui.star(c, w - 50, 50, 20, True)
    return c.finish()


def arrow(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.poly([(4, h * 0.35), (w * 0.6, h * 0.35), (w * 0.6, 4), (w - 4, h / 2), (w * 0.6, h - 4),
            (w * 0.6, h * 0.65), (4, h * 0.65)], "gold", width=3)
    c.poly([(10, h * 0.4), (w * 0.62, h * 0.4), (w * 0.62, h * 0.22), (w * 0.8, h * 0.4)], shade("gold", 0.45), outline=None)
    return c.finish()


def badge_frame(p):
    s = p["size"]
    c = Canvas(s, s)
    c.rect((2, 2, s - 2, s - 2), "gold_dark", radius=12, width=2)
    c.rect((8, 8, s - 8, s - 8), "#3b2a20", radius=8, width=1.5)
    for x, y in ((8, 8), (s - 8, 8), (8, s - 8), (s - 8, s - 8)):
        c.circle(x, y, 5, "gold", width=1)
    return c.finish()


def float_text(p):
    c = Canvas(140, 50)
    c.text((70, 25), p["text"], 34, p["color"], stroke=3)
    return c.finish()


def city_button(p):
    w, h = catalog.load_json("map", "campaign.json")["city_size"]
    c = Canvas(w, h)
    shapes.castle(c, w / 2, h - 14, w * 0.82, CITIES[str(p["city"])]["style"])
    pic = c.finish()
    return draw.darker(pic) if p["pressed"] else pic


SHOTS = {"archer": ("arrow", "#a0693a"), "wizard": ("orb", "#6fa8ff"),
         "master": ("orb", "#b35bff"), "shooter": ("bolt", "#7d7a86")}


def projectile(p):
    kind, color = SHOTS[p["shot"]]
    v = p["variant"]
    glow_col = ui.quality_color({0: 1, 4: 4, 5: 5}[v])
    if kind == "arrow" or kind == "bolt":
        c = Canvas(64, 16)
        if v:
            g = c.layer()
            g.rect((2, 3, 62, 13), glow_col, outline=None, radius=5)
            c.blend(g, 0.5)
        # Heads point left, as the figures face: the game mirrors what the player's side shoots.
        c.line([(14, 8), (58, 8)], color if kind == "arrow" else "steel_dark", 3 if kind == "arrow" else 4)
        c.poly([(16, 3), (2, 8), (16, 13)], "steel" if v == 0 else glow_col, width=1.5)
        if kind == "arrow":
            c.poly([(62, 3), (50, 8), (62, 13), (56, 8)], "white", width=1)
        return c.finish()
    c = Canvas(40, 40)
    g = c.layer()
    g.circle(20, 20, 19, glow_col if v else color, outline=None)
    c.blend(g, 0.4)
    c.circle(20, 20, 12, color, width=2)
    c.circle(16, 16, 4, "white", outline=None)
    return c.finish()


def game_icon(p):
    """The icon a window manager shows for the window where it does not look the desktop entry up."""
    return icon.picture(p["size"])


DRAWERS = {f.__name__: f for f in (
    battlefield, backdrop, logo_studio, logo_game, end_picture, banner_text, light_rays, shadow, door,
    emblem, close_button, text_button, teach, arrow, card, badge_frame, float_text, god,
    city_button, projectile, game_icon)}
DRAWERS.update(frontend.DRAWERS)
DRAWERS.update(battle_art.PICTURE_DRAWERS)
DRAWERS.update(map_pictures.DRAWERS)
DRAWERS.update(effects.PICTURE_DRAWERS)


def render(path_and_desc):
    path, desc = path_and_desc
    return path, DRAWERS[desc["kind"]](desc)
