"""The pictures of the formation board and of the battle's result panels.

Plain pictures are drawn by kind (PICTURE_DRAWERS, listed in catalog.battle_pictures); sheet
frames by their folder and name (draw_frame, listed in catalog.battle_sheets). Coordinates are
top-down here, as everywhere in the drawing layer; the layouts that place these pictures
(assets/layouts) count from the bottom.
"""

import math
import random

import ui
from draw import Canvas, shade, mix

# The board's geometry, shared with assets/layouts/BattleScene.py: five lanes 100 points apart,
# the player's half left of the middle, the enemy's right of it, the two lane sums of each lane
# face to face on the middle line.
LANE_PITCH = 100
SLATE_W, SLATE_H = 900, 520
MIDDLE_X = 450
HERO_SIDE = "#3f7cc8"
ENEMY_SIDE = "#c8452f"


# --- plain pictures ---------------------------------------------------------

def war_table(p):
    """The board's backdrop: planks of a war table under a lamp."""
    w, h = p["width"], p["height"]
    c = Canvas(w, h, ss=2)
    r = random.Random(p.get("seed", 3))
    plank = 90
    for i, y in enumerate(range(0, h, plank)):
        tone = shade("wood_dark", -0.15 + 0.08 * (i % 2))
        c.rect((-4, y, w + 4, y + plank), tone, outline=shade("wood_dark", -0.5), width=2)
        for _ in range(6):
            x = r.uniform(0, w)
            c.line([(x, y + r.uniform(10, 30)), (x + r.uniform(60, 160), y + r.uniform(40, 80))],
                   shade(tone, -0.18), 1.5)
        for x in (r.uniform(30, 200), r.uniform(500, 900)):
            c.circle(x, y + plank / 2, 3, "steel_dark", width=1)
    vignette = c.layer()
    for k in range(8):
        inset = k * 14
        vignette.rect((-inset, -inset, w + inset, h + inset), None, outline="#000000", width=30)
    c.blend(vignette, 0.10)
    return c.finish()


def board_slate(p):
    """The parchment war map the slots stand on: the two halves tinted by side, a stripe per
    lane, the middle line between them."""
    w, h = SLATE_W, SLATE_H
    c = Canvas(w, h, ss=2)
    ui.panel(c, (0, 0, w, h), radius=20, width=8)
    for side, x0, x1 in ((HERO_SIDE, 14, MIDDLE_X - 4), (ENEMY_SIDE, MIDDLE_X + 4, w - 14)):
        tint = c.layer()
        tint.rect((x0, 14, x1, h - 14), side, outline=None, radius=10)
        c.blend(tint, 0.12)
    for lane in range(5):
        y = 60 + lane * LANE_PITCH
        stripe = c.layer()
        stripe.rect((22, y - 42, w - 22, y + 42), "parchment_dark", outline=None, radius=12)
        c.blend(stripe, 0.55)
    c.line([(MIDDLE_X, 20), (MIDDLE_X, h - 20)], "wood_dark", 3)
    for y in (10, h - 10):
        c.star(MIDDLE_X, y, 12, 5, "gold", width=1.5)
    return c.finish()


def roster_panel(p):
    """The roster that slides in from the right: a wooden handle strip on its left edge, a
    pedestal for the hero shown, a rail for the tabs and a dark well for the lists."""
    w, h = p["width"], p["height"]
    c = Canvas(w, h, ss=2)
    c.rect((0, 0, 48, h), "wood_dark", radius=14, width=2)
    c.rect((6, 8, 42, h - 8), "wood", outline=None, radius=10)
    ui.panel(c, (36, 0, w, h), radius=18, width=7)
    # the hero's pedestal (the animation's feet stand 20 points below the hero panel)
    c.ellipse((70, 200, 150, 228), "stone", width=2)
    c.ellipse((78, 204, 142, 222), shade("stone", 0.25), outline=None)
    # the detail rows: attack and life, each on a plate
    for y in (75, 140):
        c.rect((176, y - 22, w - 16, y + 22), "#3b2a20", outline="gold_dark", radius=12, width=2)
    c.text((290 - 12, 75), "-", 24, "parchment", stroke=2)
    # tab rail and the lists' well
    c.rect((44, 262, w - 10, 306), "wood_dark", radius=8, width=2)
    c.rect((40, 352, w - 4, h - 12), "#2a1f18", outline="wood_dark", radius=10, width=3)
    return c.finish()


PICTURE_DRAWERS = {f.__name__: f for f in (war_table, board_slate, roster_panel)}


# --- frames of the board ----------------------------------------------------

def big_button(text, color, w, h, pressed):
    c = Canvas(w, h + 6)
    ui.button(c, (3, 3, w - 3, h - 3), color, text, pressed=pressed)
    return c.finish()


def back_button(pressed):
    s = 76
    c = Canvas(s, s + 4)
    off = 3 if pressed else 0
    col = shade("wood", -0.2 if pressed else 0)
    c.circle(s / 2, s / 2 + 2 + off, s / 2 - 3, shade(col, -0.4), width=2)
    c.circle(s / 2, s / 2 + off, s / 2 - 3, col, outline="gold_dark", width=3)
    m = s / 2
    c.poly([(m - 20, m + off), (m + 2, m - 18 + off), (m + 2, m - 8 + off), (m + 20, m - 8 + off),
            (m + 20, m + 8 + off), (m + 2, m + 8 + off), (m + 2, m + 18 + off)], "parchment", width=2)
    return c.finish()


def sort_sign():
    """A plank pointing left; the auto button shows it mirrored, pointing right."""
    w, h = 170, 64
    c = Canvas(w, h)
    c.poly([(4, h / 2), (30, 4), (w - 4, 4), (w - 4, h - 4), (30, h - 4)], "wood", width=3)
    c.poly([(14, h / 2), (34, 12), (w - 12, 12), (w - 12, 22), (36, 22)], shade("wood", 0.25), outline=None)
    for x in (44, w - 18):
        c.circle(x, h / 2, 4, "steel", width=1)
    return c.finish()


def lane_plate(side):
    w, h = 52, 40
    c = Canvas(w, h)
    col = HERO_SIDE if side == "hero" else ENEMY_SIDE
    c.rect((2, 2, w - 2, h - 2), shade(col, -0.45), outline="gold_dark", radius=10, width=2.5)
    c.rect((7, 7, w - 7, 15), shade(col, -0.1), outline=None, radius=4)
    return c.finish()


# --- frames of the result panels --------------------------------------------

RESULT_W, RESULT_H = 640, 500


def flag(c, x, y, color):
    c.line([(x - 16, y + 22), (x - 16, y - 22)], "wood_dark", 3)
    c.poly([(x - 14, y - 22), (x + 18, y - 14), (x - 14, y - 4)], color, width=2)


def result_panel(won):
    """Victory or defeat: a framed parchment whose top edge the title animation plays over, and
    the rows the counters stand on (from the top: the lanes at 130, coins at 230 and diamonds at 310
    on a victory; the well of the tip picture and its text on a defeat)."""
    w, h = RESULT_W, RESULT_H
    c = Canvas(w, h, ss=2)
    ui.panel(c, (20, 60, w - 20, h - 10), radius=22, width=9,
             fill="parchment" if won else mix("parchment", "stone", 0.35))
    c.rect((150, 105, w - 150, 155), "#3b2a20", outline="gold_dark", radius=14, width=2)
    flag(c, 200, 130, "blue")
    flag(c, 390, 130, "red")
    c.text((w / 2, 130), ":", 30, "parchment", stroke=2)
    if won:
        for y, draw_icon in ((230, ui.coin), (310, ui.diamond)):
            c.rect((170, y - 26, w - 170, y + 26), "#3b2a20", outline="gold_dark", radius=14, width=2)
            draw_icon(c, 200, y, 20)
    else:
        c.rect((70, 165, w - 70, 395), mix("parchment", "stone", 0.2), outline="wood", radius=12, width=2)
    return c.finish()


def ok_button(pressed):
    return big_button("OK", "green", 180, 70, pressed)


def lane_light(color):
    s = 48
    c = Canvas(s, s)
    glow = c.layer()
    for k in range(4):
        glow.circle(s / 2, s / 2, s / 2 - k * 4, color, outline=None)
        c.blend(glow, 0.18)
    c.circle(s / 2, s / 2, s * 0.26, shade(color, 0.2), width=2)
    c.circle(s / 2 - 4, s / 2 - 4, s * 0.08, "white", outline=None)
    return c.finish()


BOARD_FRAMES = {
    "btn_start": lambda: big_button("BATTLE!", "red", 240, 84, False),
    "btn_start_down": lambda: big_button("BATTLE!", "red", 240, 84, True),
    "btn_back": lambda: back_button(False),
    "btn_back_down": lambda: back_button(True),
    "btn_sort": sort_sign,
    "line_hero": lambda: lane_plate("hero"),
    "line_enemy": lambda: lane_plate("enemy"),
}

RESULT_FRAMES = {
    "vectory_bound": lambda: result_panel(True),
    "fail_bound": lambda: result_panel(False),
    "btn_ok": lambda: ok_button(False),
    "btn_ok_down": lambda: ok_button(True),
    "light_blue": lambda: lane_light("#5fb0ff"),
    "light_red": lambda: lane_light("#ff5a3c"),
}

# --- frames of the battle's controls ----------------------------------------

CONTROL_W, CONTROL_H = 112, 60


def control_plate(c, pressed):
    """The dark wooden plate of the battle's controls, which must read over a bright sky."""
    ui.button(c, (3, 3, CONTROL_W - 3, CONTROL_H - 3), "wood_dark", pressed=pressed)
    return 3 if pressed else 0


def play_glyph(c, x, y, size, color):
    c.poly([(x, y - size), (x + size * 1.1, y), (x, y + size)], color, outline=shade(color, -0.6), width=1.5)


def speed_button(steps):
    """The battle speed: as many play triangles as the steps a frame runs, and the factor."""
    c = Canvas(CONTROL_W, CONTROL_H + 6)
    off = control_plate(c, False)
    mid = CONTROL_H / 2 - 2 + off
    glyphs = {1: 1, 2: 2, 4: 3}[steps]
    size = 12 if glyphs < 3 else 10
    for i in range(glyphs):
        play_glyph(c, 12 + i * size * 1.2, mid, size, "gold")
    c.text((CONTROL_W - 32, mid), "x%d" % steps, 26, "parchment", stroke=2)
    return c.finish()


def skip_button(pressed):
    """Skip the rest of the fight: the word and a play triangle against an end bar."""
    c = Canvas(CONTROL_W, CONTROL_H + 6)
    off = control_plate(c, pressed)
    mid = CONTROL_H / 2 - 2 + off
    c.text((44, mid), "skip", 24, "parchment", stroke=2)
    play_glyph(c, 76, mid, 12, "gold")
    c.rect((90, mid - 12, 96, mid + 12), "gold", outline=shade("gold", -0.6), width=1.5)
    return c.finish()


CONTROL_FRAMES = {
    "btn_speed1": lambda: speed_button(1),
    "btn_speed2": lambda: speed_button(2),
    "btn_speed4": lambda: speed_button(4),
    "btn_skip": lambda: skip_button(False),
    "btn_skip_down": lambda: skip_button(True),
}

FRAMES_BY_FOLDER = {"battleBoard": BOARD_FRAMES, "battleResult": RESULT_FRAMES, "battleControls": CONTROL_FRAMES}


def draws(folder):
    return folder in FRAMES_BY_FOLDER


def draw_frame(folder, base):
    return FRAMES_BY_FOLDER[folder][base]()
