"""Interface pieces shared by plain pictures and sheet frames: panels, buttons, icons."""

import math

from draw import Canvas, rgb, shade, mix, PALETTE


def quality_color(q):
    return PALETTE["quality"].get(str(q), "#8a8a8a")


def panel(c, box, fill="parchment", border="wood", radius=14, width=5):
    x0, y0, x1, y1 = box
    c.rect((x0, y0, x1, y1), border, radius=radius, width=2)
    c.rect((x0 + width, y0 + width, x1 - width, y1 - width), fill, radius=max(2, radius - width), width=1.5)
    c.rect((x0 + width + 4, y0 + width + 4, x1 - width - 4, y1 - width - 4), None,
           outline=shade(fill, -0.12), radius=max(2, radius - width - 3), width=1.5)
    for cx, cy in ((x0 + 6, y0 + 6), (x1 - 6, y0 + 6), (x0 + 6, y1 - 6), (x1 - 6, y1 - 6)):
        c.circle(cx, cy, 3.5, "gold", width=1)


def button(c, box, color, text=None, size=None, pressed=False, text_color="white"):
    x0, y0, x1, y1 = box
    h = y1 - y0
    if pressed:
        color = shade(color, -0.2)
        y0 += 3
        y1 += 3
    c.rect((x0, y0 + 4, x1, y1), shade(color, -0.4), radius=h * 0.3, width=2)
    c.rect((x0, y0, x1, y1 - 4), color, radius=h * 0.3, width=2)
    c.rect((x0 + 6, y0 + 4, x1 - 6, y0 + h * 0.35), shade(color, 0.25), outline=None, radius=h * 0.15)
    if text:
        c.text(((x0 + x1) / 2, (y0 + y1) / 2 - 2), text, size or h * 0.42, text_color, stroke=2)


def close_x(c, cx, cy, r, pressed=False):
    col = shade("red", -0.2 if pressed else 0)
    c.circle(cx, cy, r, "gold_dark", width=2)
    c.circle(cx, cy, r * 0.82, col, width=1.5)
    k = r * 0.38
    c.line([(cx - k, cy - k), (cx + k, cy + k)], "white", r * 0.22)
    c.line([(cx - k, cy + k), (cx + k, cy - k)], "white", r * 0.22)


def coin(c, cx, cy, r):
    c.circle(cx, cy, r, "gold_dark", width=2)
    c.circle(cx, cy, r * 0.8, "coin", outline=shade("coin", -0.3), width=1.5)
    c.text((cx, cy + 1), "$", r * 1.1, "gold_dark", bold=True)


def diamond(c, cx, cy, r):
    pts = [(cx - r, cy - r * 0.35), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8),
           (cx + r, cy - r * 0.35), (cx, cy + r)]
    c.poly(pts, "diamond")
    c.poly([(cx - r * 0.5, cy - r * 0.8), (cx, cy - r * 0.35), (cx + r * 0.5, cy - r * 0.8)],
           shade("diamond", 0.45), width=1)
    c.line([(cx - r, cy - r * 0.35), (cx + r, cy - r * 0.35)], "outline", 1.2)


def star(c, cx, cy, r, filled):
    c.star(cx, cy, r, r * 0.45, "gold" if filled else "#5a4a3a", width=2)
    if filled:
        c.star(cx - r * 0.1, cy - r * 0.15, r * 0.45, r * 0.2, shade("gold", 0.5), outline=None)


def shield(c, cx, cy, w, h, fill, rim="gold"):
    pts = [(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h * 0.05),
           (cx, cy + h / 2), (cx - w / 2, cy + h * 0.05)]
    c.poly(pts, rim, width=2)
    k = 0.82
    c.poly([(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in pts], fill, width=1.5)


def sword(c, x0, y0, x1, y1, w=4):
    c.line([(x0, y0), (x1, y1)], "outline", w + 3)
    c.line([(x0, y0), (x1, y1)], "silver", w)
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    px, py = -dy / n * w * 2.2, dx / n * w * 2.2
    gx, gy = x0 + dx * 0.18, y0 + dy * 0.18
    c.line([(gx - px, gy - py), (gx + px, gy + py)], "gold_dark", w * 1.2)
    c.circle(x0, y0, w * 0.9, "gold", width=1)


def bow(c, cx, cy, r):
    c.arc((cx - r, cy - r, cx + r, cy + r), 210, 330, "wood_dark", r * 0.22)
    c.line([(cx - r * 0.87, cy - r * 0.5), (cx + r * 0.87, cy - r * 0.5)], "white", 1.5)
    c.line([(cx, cy + r * 0.6), (cx, cy - r * 1.0)], "wood", 3)
    c.poly([(cx - r * 0.2, cy - r * 0.9), (cx, cy - r * 1.3), (cx + r * 0.2, cy - r * 0.9)], "steel", width=1)


def orb(c, cx, cy, r, color="#9b6bf2"):
    glow = c.layer()
    glow.circle(cx, cy, r * 1.5, color, outline=None)
    c.blend(glow, 0.35)
    c.circle(cx, cy, r, color, width=2)
    c.circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, shade(color, 0.6), outline=None)


def attack_icon(c, kind, cx, cy, r):
    if kind == "pierce":
        c.line([(cx - r * 0.8, cy + r * 0.8), (cx + r * 0.7, cy - r * 0.7)], "wood", r * 0.18)
        c.poly([(cx + r * 0.9, cy - r * 0.9), (cx + r * 0.35, cy - r * 0.7), (cx + r * 0.7, cy - r * 0.35)], "steel", width=1.5)
        c.poly([(cx - r * 0.8, cy + r * 0.8), (cx - r * 0.85, cy + r * 0.35), (cx - r * 0.55, cy + r * 0.55)], "red", width=1)
    elif kind == "normal":
        sword(c, cx - r * 0.7, cy + r * 0.7, cx + r * 0.8, cy - r * 0.8, r * 0.16)
    else:
        orb(c, cx, cy, r * 0.55)
        for i in range(4):
            a = math.radians(45 + i * 90)
            c.line([(cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7),
                    (cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95)], "#e6d4ff", 2)


def defense_icon(c, kind, cx, cy, r):
    if kind == "fabric":
        c.poly([(cx - r * 0.8, cy - r * 0.5), (cx - r * 0.3, cy - r * 0.8), (cx + r * 0.3, cy - r * 0.8),
                (cx + r * 0.8, cy - r * 0.5), (cx + r * 0.55, cy - r * 0.1), (cx + r * 0.45, cy + r * 0.85),
                (cx - r * 0.45, cy + r * 0.85), (cx - r * 0.55, cy - r * 0.1)], "#c9d7e8")
        c.line([(cx, cy - r * 0.8), (cx, cy + r * 0.85)], "#8aa0b8", 1.5)
    elif kind == "leather":
        shield(c, cx, cy, r * 1.5, r * 1.8, "#a0693a", rim="wood_dark")
        c.line([(cx - r * 0.4, cy - r * 0.3), (cx + r * 0.4, cy - r * 0.3)], "#6b4423", 2)
    else:
        shield(c, cx, cy, r * 1.6, r * 1.9, "steel", rim="steel_dark")
        c.line([(cx, cy - r * 0.7), (cx, cy + r * 0.6)], "steel_dark", 2.5)
        c.line([(cx - r * 0.55, cy - r * 0.2), (cx + r * 0.55, cy - r * 0.2)], "steel_dark", 2.5)


def tab(c, box, color, label, selected, icon=None):
    x0, y0, x1, y1 = box
    col = color if selected else shade(color, -0.35)
    c.rect((x0, y0, x1, y1 + 10), "wood_dark", radius=10, width=2)
    c.rect((x0 + 4, y0 + 4, x1 - 4, y1 + 6), col, radius=8, width=1.5)
    if selected:
        c.rect((x0 + 8, y0 + 7, x1 - 8, y0 + 14), shade(col, 0.35), outline=None, radius=3)
    if label:
        c.text(((x0 + x1) / 2, (y0 + y1) / 2 + 2), label, min((y1 - y0) * 0.42, (x1 - x0) / (0.68 * max(4, len(label)))),
               "white" if selected else "#d8cbb0", stroke=2)
