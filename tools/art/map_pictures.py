"""Pictures of the campaign map's screen: the top bar, the menu and option buttons, the panels,
their insets and plates, locks, marks and the two gods that are not playable. Drawn in the same
flat, outlined style as the rest of the interface (ui.py)."""

import ui
from draw import Canvas, shade

# The four menu buttons: a shield of its own colour with an emblem and a name ribbon.
MENU_COLORS = {"role": "#3f7cc8", "task": "#c8452f", "talent": "#5b4a9e", "employ": "#5fa83c"}


def map_panel(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    ui.panel(c, (0, 0, w, h), radius=22, width=8)
    if p.get("title"):
        tw = min(w - 120, 40 + len(p["title"]) * 20)
        c.rect(((w - tw) / 2, 10, (w + tw) / 2, 52), "red", outline="outline", radius=10, width=2.5)
        c.text((w / 2, 31), p["title"], 24, "gold", stroke=2, serif=True)
    return c.finish()


def map_inset(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.rect((1, 1, w - 1, h - 1), "parchment_dark", outline="wood", radius=10, width=2.5)
    c.rect((6, 6, w - 6, h - 6), None, outline=shade("parchment_dark", -0.15), radius=7, width=1.5)
    return c.finish()


def map_plate(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.rect((1, 1, w - 1, h - 1), "#3b2a20", outline="gold_dark", radius=min(h / 2 - 1, 14), width=2)
    return c.finish()


def map_top_bar(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.rect((-10, 0, w + 10, h - 10), "wood", outline="outline", radius=0, width=2.5)
    c.rect((-10, h - 16, w + 10, h - 4), "gold_dark", outline="outline", width=2)
    for x in range(20, w, 120):
        c.line([(x, 6), (x + 60, 6)], shade("wood", 0.18), 2)
    for x in (4, w - 4):
        c.circle(x, h / 2 - 6, 5, "gold", width=1.5)
    return c.finish()


def _menu_emblem(c, kind, cx, cy, r):
    if kind == "role":        # a knight's helmet
        c.poly([(cx - r * 0.6, cy + r * 0.6), (cx - r * 0.6, cy - r * 0.1), (cx, cy - r * 0.7),
                (cx + r * 0.6, cy - r * 0.1), (cx + r * 0.6, cy + r * 0.6)], "steel", width=2)
        c.rect((cx - r * 0.45, cy - r * 0.05, cx + r * 0.45, cy + r * 0.1), "ink", outline=None)
        c.poly([(cx, cy - r * 0.7), (cx + r * 0.2, cy - r * 1.0), (cx + r * 0.05, cy - r * 0.6)], "red", width=1.5)
    elif kind == "task":      # a god's pillar and its flame
        c.rect((cx - r * 0.3, cy - r * 0.2, cx + r * 0.3, cy + r * 0.7), "stone", width=2)
        c.rect((cx - r * 0.45, cy + r * 0.55, cx + r * 0.45, cy + r * 0.75), "stone_dark", width=1.5)
        c.poly([(cx - r * 0.3, cy - r * 0.2), (cx - r * 0.1, cy - r * 0.9), (cx, cy - r * 0.5),
                (cx + r * 0.15, cy - r * 1.0), (cx + r * 0.3, cy - r * 0.2)], "#f08a2a", width=1.5)
    elif kind == "talent":    # an open book under a star
        c.poly([(cx - r * 0.75, cy + r * 0.55), (cx - r * 0.75, cy - r * 0.1), (cx, cy + r * 0.05),
                (cx, cy + r * 0.7)], "parchment", width=2)
        c.poly([(cx + r * 0.75, cy + r * 0.55), (cx + r * 0.75, cy - r * 0.1), (cx, cy + r * 0.05),
                (cx, cy + r * 0.7)], "parchment_dark", width=2)
        ui.star(c, cx, cy - r * 0.5, r * 0.38, True)
    else:                     # a recruiting banner on a pole
        c.line([(cx - r * 0.5, cy + r * 0.8), (cx - r * 0.5, cy - r * 0.8)], "wood_dark", r * 0.14)
        c.poly([(cx - r * 0.45, cy - r * 0.75), (cx + r * 0.6, cy - r * 0.6), (cx + r * 0.4, cy - r * 0.2),
                (cx + r * 0.6, cy + r * 0.2), (cx - r * 0.45, cy + r * 0.05)], "blue", width=2)
        ui.star(c, cx + r * 0.05, cy - r * 0.3, r * 0.2, True)


def map_menu_button(p):
    s = p["size"]
    c = Canvas(s, s)
    col = MENU_COLORS[p["icon"]]
    if p.get("pressed"):
        col = shade(col, -0.2)
    m = s / 2
    ui.shield(c, m, m - 8, s * 0.78, s * 0.8, col)
    _menu_emblem(c, p["icon"], m, m - 14, s * 0.26)
    c.rect((6, s - 30, s - 6, s - 6), "parchment", outline="wood_dark", radius=8, width=2)
    c.text((m, s - 18), p["label"], 15, "wood_dark")
    return c.finish()


def map_round_button(p):
    s = p["size"]
    c = Canvas(s, s)
    m = s / 2
    c.circle(m, m + 2, m - 3, shade("wood", -0.4), width=2)
    c.circle(m, m - 1, m - 5, "wood", width=2)
    c.circle(m, m - 1, m - 11, None, outline="gold", width=2)
    if p["icon"] == "home":
        c.poly([(m - 14, m - 2), (m, m - 16), (m + 14, m - 2)], "red", width=2)
        c.rect((m - 10, m - 3, m + 10, m + 13), "parchment", width=2)
        c.rect((m - 3, m + 3, m + 3, m + 13), "wood_dark", width=1)
    else:                     # the calendar's hourglass
        c.poly([(m - 11, m - 15), (m + 11, m - 15), (m, m - 1)], "parchment", width=2)
        c.poly([(m - 11, m + 13), (m + 11, m + 13), (m, m - 1)], "coin", width=2)
        c.line([(m - 13, m - 16), (m + 13, m - 16)], "wood_dark", 3)
        c.line([(m - 13, m + 14), (m + 13, m + 14)], "wood_dark", 3)
    return c.finish()


def map_speed_button(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h + 6)
    ui.button(c, (3, 3, w - 3, h - 3), "blue", None)
    # the label that says X1 or X2 is drawn over it by the screen; the arrows show what it does
    for x in (12, w - 28):
        c.poly([(x, h / 2 - 9), (x + 14, h / 2 - 1), (x, h / 2 + 7)], "gold", width=1.5)
    return c.finish()


def map_new_mark(p):
    s = p["size"]
    c = Canvas(s, s)
    m = s / 2
    c.circle(m, m, m - 2, "red", outline="outline", width=2)
    c.circle(m, m, m - 6, None, outline="gold", width=1.5)
    c.text((m, m + 1), "!", s * 0.6, "white", stroke=2)
    return c.finish()


def map_lock(p):
    s = p["size"]
    c = Canvas(s, s)
    m = s / 2
    c.arc((m - s * 0.22, s * 0.12, m + s * 0.22, s * 0.6), 180, 360, "outline", s * 0.13)
    c.arc((m - s * 0.22, s * 0.12, m + s * 0.22, s * 0.6), 180, 360, "steel", s * 0.08)
    c.rect((m - s * 0.32, s * 0.36, m + s * 0.32, s * 0.9), "gold", outline="outline", radius=s * 0.08, width=2)
    c.circle(m, s * 0.58, s * 0.07, "ink", outline=None)
    c.rect((m - s * 0.03, s * 0.6, m + s * 0.03, s * 0.76), "ink", outline=None)
    return c.finish()


def map_lock_band(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    for i, x in enumerate(range(6, w - 10, 22)):
        c.ellipse((x, h / 2 - 7, x + 26, h / 2 + 7), None, outline="outline", width=5)
        c.ellipse((x, h / 2 - 7, x + 26, h / 2 + 7), None, outline="steel" if i % 2 else "steel_dark", width=3)
    return c.finish()


def map_ring_holder(p):
    s = p["size"]
    c = Canvas(s, s)
    m = s / 2
    c.circle(m, m, m - 2, "#3b2a20", outline="gold_dark", width=2.5)
    c.circle(m, m, m * 0.62, "blue", outline="outline", width=2)
    ui.star(c, m, m, m * 0.4, True)
    return c.finish()


def map_day_bar(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    if p["fill"]:
        c.rect((1, 1, w - 1, h - 1), "gold", outline="gold_dark", radius=h / 2 - 1, width=1.5)
        c.rect((4, 2, w - 4, h * 0.45), shade("gold", 0.4), outline=None, radius=h / 4)
    else:
        c.rect((0, 0, w, h), "#2a1d14", outline="outline", radius=h / 2, width=2)
    return c.finish()


def map_god_card(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    c.rect((2, 2, w - 2, h - 2), "stone", outline="outline", radius=14, width=2.5)
    c.rect((10, 10, w - 10, h - 10), "#4a4a5a", outline="stone_dark", radius=10, width=2)
    c.rect((18, h - 62, w - 18, h - 20), "parchment", outline="wood_dark", radius=8, width=2)
    return c.finish()


def map_veiled_god(p):
    """A god whose tasks cannot be taken: a dark, hooded figure with the god's sign."""
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    m = w / 2
    halo = c.layer()
    halo.circle(m, 110, 100, "#9ab0d8" if p["god"] == "diana" else "#6a3a6a", outline=None)
    c.blend(halo, 0.35)
    robe = "#3a3350" if p["god"] == "hades" else "#2f5a4a"
    c.poly([(m - 90, h), (m - 60, 120), (m, 50), (m + 60, 120), (m + 90, h)], robe, width=3)
    c.ellipse((m - 36, 90, m + 36, 170), "#15121c", width=2)
    for sx in (-1, 1):
        c.circle(m + sx * 14, 128, 5, "#ffd24a" if p["god"] == "hades" else "#e8f4ff", outline=None)
    if p["god"] == "hades":
        c.line([(m + 70, 280), (m + 70, 80)], "wood_dark", 6)
        for dx in (-14, 0, 14):
            c.line([(m + 70 + dx, 80), (m + 70 + dx, 56)], "steel", 4)
    else:
        c.arc((m - 110, 60, m - 40, 260), 100, 260, "parchment", 6)
        c.line([(m - 93, 90), (m - 93, 230)], "white", 1.5)
        c.circle(m + 60, 40, 18, "parchment", width=2)      # the crescent moon
        c.circle(m + 68, 35, 15, "#2f5a4a", outline=None)
    return c.finish()


# Kind names carry the map_ prefix: every drawing module shares one table of kinds.
DRAWERS = {f.__name__: f for f in (
    map_panel, map_inset, map_plate, map_top_bar, map_menu_button, map_round_button, map_speed_button, map_new_mark,
    map_lock, map_lock_band, map_ring_holder, map_day_bar, map_god_card, map_veiled_god)}
