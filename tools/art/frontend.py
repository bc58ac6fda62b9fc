"""Pictures of the front end: the menu, the camp selection and the desktop host's reward video."""

import math

import shapes
import ui
from draw import Canvas, mix, shade
import catalog

LANDS = catalog.load_json("art", "pictures.json")["landscapes"]
HOME_STYLE = catalog.load_json("map", "campaign.json")["cities"]["9999"]["style"]


def menu_background(p):
    c = Canvas(960, 720, ss=2)
    props = [(x, 360 + (x * 53 % 40), 1.2) for x in range(30, 960, 110)]
    # dusk over the kingdom: the upper sky darkens so the title reads, and the hills and
    # trees stand in front of it
    meadow = LANDS["meadow"]
    dusk = (mix(meadow["sky"][0], "#1b2a4a", 0.55), mix(meadow["sky"][1], "#e89a5a", 0.55))
    shapes.landscape(c, meadow, 5, horizon=330, props_at=props, ground_props=24, sky=dusk)
    shapes.castle(c, 480, 600, 320, HOME_STYLE)
    for x, flag in ((150, "blue"), (810, "red")):
        c.line([(x, 640), (x, 430)], "wood_dark", 6)
        c.poly([(x, 430), (x + 70, 450), (x + 60, 480), (x + 70, 510), (x, 520)], flag, width=2.5)
    return c.finish()


def menu_title(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h, ss=2)
    ui.sword(c, w / 2 - 210, h - 30, w / 2 + 210, 40, 8)
    ui.sword(c, w / 2 + 210, h - 30, w / 2 - 210, 40, 8)
    ui.shield(c, w / 2, h / 2 - 10, 110, 130, "blue")
    c.star(w / 2, h / 2 - 18, 30, 13, "gold")
    c.text((w / 2, h / 2 + 30), p["title"], 86, "gold", stroke=5, serif=True)
    return c.finish()


def round_button(p):
    """The big play button: a gold ring around a red disc with the word on a ribbon."""
    s = p["size"]
    c = Canvas(s, s + 8, ss=2)
    r = s / 2 - 4
    cy = s / 2 + (3 if p["pressed"] else 0)
    fill = shade("red", -0.2) if p["pressed"] else "red"
    c.circle(s / 2, cy + 5, r, shade("red", -0.5), width=2)
    c.circle(s / 2, cy, r, "gold_dark", width=2.5)
    c.circle(s / 2, cy, r * 0.86, fill, width=2)
    c.ellipse((s / 2 - r * 0.6, cy - r * 0.78, s / 2 + r * 0.6, cy - r * 0.3), shade(fill, 0.3), outline=None)
    c.poly([(s / 2 - r * 0.25, cy - r * 0.5), (s / 2 + r * 0.5, cy), (s / 2 - r * 0.25, cy + r * 0.5)], "white", width=2.5)
    return c.finish()


def bar_frame(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.rect((0, 0, w, h), "wood_dark", radius=h / 2, width=2.5)
    c.rect((6, 6, w - 6, h - 6), "#2a1a12", radius=h / 2 - 6, width=1.5)
    return c.finish()


def bar_fill(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.rect((0, 0, w, h), p.get("color", "gold"), radius=h / 2, width=1.5)
    c.rect((6, 3, w - 6, h * 0.42), shade(p.get("color", "gold"), 0.4), outline=None, radius=h / 4)
    return c.finish()


def _camp_human(c, m, top):
    c.circle(m, top + 120, 74, "#cfe3f5", outline=None)
    ui.sword(c, m - 70, top + 200, m + 70, top + 50, 6)
    ui.shield(c, m, top + 125, 100, 120, "blue")
    c.poly([(m - 26, top + 100), (m, top + 80), (m + 26, top + 100), (m + 20, top + 150), (m - 20, top + 150)],
           "silver", width=2)
    c.rect((m - 20, top + 112, m + 20, top + 118), "ink", outline=None)
    c.poly([(m, top + 80), (m - 6, top + 55), (m + 14, top + 62)], "red", width=1.5)


def _camp_nature(c, m, top):
    c.circle(m, top + 120, 74, "#d9f0c8", outline=None)
    c.rect((m - 10, top + 130, m + 10, top + 200), "wood", width=2)
    for dx, dy, r in ((-34, 110, 34), (34, 110, 34), (0, 82, 44), (0, 126, 30)):
        c.circle(m + dx, top + dy, r, "green", width=2)
    for sx in (-1, 1):
        c.poly([(m + sx * 60, top + 170), (m + sx * 86, top + 140), (m + sx * 70, top + 190)], shade("green", 0.3), width=1.5)
    c.circle(m + 22, top + 96, 7, "red", width=1.2)
    c.circle(m - 20, top + 120, 7, "red", width=1.2)


def _camp_dark(c, m, top):
    c.circle(m, top + 120, 74, "#3b2a4a", outline=None)
    for sx in (-1, 1):
        c.poly([(m + sx * 34, top + 92), (m + sx * 80, top + 38), (m + sx * 56, top + 100)], "parchment", width=2)
    c.ellipse((m - 46, top + 80, m + 46, top + 180), "#7cae5a", width=2.5)
    for sx in (-1, 1):
        c.poly([(m + sx * 30, top + 118), (m + sx * 10, top + 124), (m + sx * 26, top + 134)], "#ffe066", width=1.2)
    c.poly([(m - 20, top + 156), (m + 20, top + 156), (m + 12, top + 166), (m - 12, top + 166)], "ink", width=1)
    for sx in (-1, 1):
        c.poly([(m + sx * 14, top + 156), (m + sx * 8, top + 170), (m + sx * 4, top + 156)], "white", width=1)


CAMP_EMBLEMS = {"human": _camp_human, "nature": _camp_nature, "dark": _camp_dark}
CAMP_COLOURS = {"human": "blue", "nature": "green", "dark": "#7a3b8f"}


def camp_button(p):
    """A standing banner that shows what the camp is: its colour, its emblem and its name."""
    w, h = p["width"], p["height"]
    camp = p["camp"]
    c = Canvas(w, h, ss=2)
    m = w / 2
    c.line([(14, 12), (w - 14, 12)], "wood_dark", 10)
    c.circle(14, 12, 8, "gold", width=1.5)
    c.circle(w - 14, 12, 8, "gold", width=1.5)
    colour = CAMP_COLOURS[camp]
    c.poly([(24, 18), (w - 24, 18), (w - 24, h - 70), (m, h - 10), (24, h - 70)], colour, width=3)
    trim = [(36, 30), (w - 36, 30), (w - 36, h - 78), (m, h - 26), (36, h - 78)]
    c.line(trim + trim[:1], "gold", 2)
    CAMP_EMBLEMS[camp](c, m, 30)
    ui.panel(c, (30, 238, w - 30, 290), radius=10, width=4)
    c.text((m, 264), p["title"], 26, "wood_dark", serif=True)
    return c.finish()


def message_panel(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    ui.panel(c, (0, 0, w, h), radius=20, width=7)
    return c.finish()


def reward_chest(p):
    s = p["size"]
    c = Canvas(s, s, ss=2)
    m = s / 2
    c.ellipse((m - s * 0.4, s * 0.82, m + s * 0.4, s * 0.94), "#000000", outline=None)
    c.rect((m - s * 0.38, s * 0.42, m + s * 0.38, s * 0.86), "wood", radius=8, width=3)
    c.poly([(m - s * 0.4, s * 0.44), (m - s * 0.34, s * 0.2), (m + s * 0.34, s * 0.2), (m + s * 0.4, s * 0.44)],
           shade("wood", 0.12), width=3)
    for x in (m - s * 0.26, m + s * 0.26):
        c.rect((x - 8, s * 0.2, x + 8, s * 0.86), "gold_dark", width=2)
    c.rect((m - 18, s * 0.4, m + 18, s * 0.58), "gold", radius=5, width=2)
    c.circle(m, s * 0.49, 5, "ink", outline=None)
    for i, (dx, dy) in enumerate(((-0.2, 0.16), (0.02, 0.1), (0.22, 0.15))):
        ui.coin(c, m + dx * s, dy * s + 14, s * 0.07)
    ui.diamond(c, m + s * 0.12, s * 0.07 + 10, s * 0.06)
    for i in range(8):
        a = math.radians(i * 45)
        c.line([(m + math.cos(a) * s * 0.44, s * 0.5 + math.sin(a) * s * 0.44),
                (m + math.cos(a) * s * 0.49, s * 0.5 + math.sin(a) * s * 0.49)], "gold", 3)
    return c.finish()


def reward_dialog(p):
    """The gift dialog. The picture is wider than its panel: the dialog's buttons are placed from
    the design centre, which the picture's transparent margins line up with the panel."""
    w, h = p["width"], p["height"]
    x0, y0, x1, y1 = p["panel"]
    c = Canvas(w, h)
    ui.panel(c, (x0, y0, x1, y1), radius=22, width=8)
    m = (x0 + x1) / 2
    c.rect((m - 60, 90, m + 60, 190), "red", width=3, radius=6)
    c.rect((m - 12, 90, m + 12, 190), "gold", width=2)
    c.rect((m - 70, 70, m + 70, 104), "red", width=3, radius=6)
    c.ellipse((m - 44, 44, m - 2, 76), None, outline="gold", width=6)
    c.ellipse((m + 2, 44, m + 44, 76), None, outline="gold", width=6)
    ui.coin(c, m - 120, 160, 26)
    ui.diamond(c, m + 120, 160, 26)
    c.text((m, 250), p["text"], 22, "wood_dark")
    return c.finish()


DRAWERS = {f.__name__: f for f in (menu_background, menu_title, round_button, bar_frame, bar_fill,
                                   camp_button, message_panel, reward_chest, reward_dialog)}
