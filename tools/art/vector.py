"""Vector drawing over cairo for the figures and gods: smooth paths filled with a light
from the upper front (the figures face left), dark outlines, glows.

A Pen draws in points; zoom sets the pixels per point of the finished PIL picture.
cairo renders the same pixels on every run, so the output stays deterministic.
"""

import math

import cairo
from PIL import Image

from draw import rgb, shade, OUTLINE

LIGHT = 0.3   # how much lighter the lit side of a shape is
DARK = -0.32  # and how much darker its far side


def _rgba(c):
    r, g, b, a = rgb(c)
    return r / 255.0, g / 255.0, b / 255.0, a / 255.0


class Pen:
    def __init__(self, w, h, zoom=1.0):
        self.w, self.h, self.zoom = w, h, zoom
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, max(1, int(round(w * zoom))),
                                          max(1, int(round(h * zoom))))
        self.cr = cairo.Context(self.surface)
        self.cr.scale(zoom, zoom)
        self.cr.set_line_join(cairo.LINE_JOIN_ROUND)
        self.cr.set_line_cap(cairo.LINE_CAP_ROUND)

    # --- paths -----------------------------------------------------------------

    def poly(self, pts, closed=True):
        cr = self.cr
        cr.new_path()
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        if closed:
            cr.close_path()
        return self

    def smooth(self, pts, closed=True, tension=1.0):
        """A curve through every point (Catmull-Rom turned into cubic Beziers)."""
        cr = self.cr
        n = len(pts)
        cr.new_path()
        cr.move_to(*pts[0])
        last = n if closed else n - 1
        for i in range(last):
            p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
            p1, p2 = pts[i], pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
            k = tension / 6.0
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
            cr.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
        if closed:
            cr.close_path()
        return self

    def ellipse(self, cx, cy, rx, ry, rotation=0.0):
        cr = self.cr
        cr.new_path()
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(math.radians(rotation))
        cr.scale(max(rx, 1e-3), max(ry, 1e-3))
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        cr.close_path()
        return self

    def circle(self, cx, cy, r):
        return self.ellipse(cx, cy, r, r)

    def rrect(self, x0, y0, x1, y1, r):
        cr = self.cr
        r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
        cr.new_path()
        cr.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
        cr.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
        cr.arc(x0 + r, y1 - r, r, math.pi / 2, math.pi)
        cr.arc(x0 + r, y0 + r, r, math.pi, 3 * math.pi / 2)
        cr.close_path()
        return self

    # --- painting the current path ----------------------------------------------

    def fill(self, color, outline=OUTLINE, width=1.3, flat=False, light=LIGHT, dark=DARK, metal=False):
        """Fills the path lit from the upper left, then draws its outline. A metal fill mirrors
        its surroundings in bands (a bright top, a dark horizon line, a lit rim below), which is
        what makes steel and gold read as polished rather than as painted card."""
        cr = self.cr
        if flat:
            cr.set_source_rgba(*_rgba(color))
        elif metal:
            x0, y0, x1, y1 = cr.fill_extents()
            g = cairo.LinearGradient(x0, y0, x0 + (x1 - x0) * 0.35, y1)
            for at, amount in ((0.0, 0.6), (0.3, 0.15), (0.48, -0.42), (0.56, -0.2), (0.75, 0.2), (1.0, -0.4)):
                g.add_color_stop_rgba(at, *_rgba(shade(color, amount)))
            cr.set_source(g)
        else:
            x0, y0, x1, y1 = cr.fill_extents()
            g = cairo.LinearGradient(x0, y0, x1 + (x1 - x0) * 0.2, y1)
            g.add_color_stop_rgba(0.0, *_rgba(shade(color, light)))
            g.add_color_stop_rgba(0.45, *_rgba(color))
            g.add_color_stop_rgba(1.0, *_rgba(shade(color, dark)))
            cr.set_source(g)
        if outline:
            cr.fill_preserve()
            cr.set_source_rgba(*_rgba(outline))
            cr.set_line_width(width)
            cr.stroke()
        else:
            cr.fill()
        return self

    def stroke(self, color, width=1.3):
        self.cr.set_source_rgba(*_rgba(color))
        self.cr.set_line_width(width)
        self.cr.stroke()
        return self

    def rod(self, pts, color, width, outline=OUTLINE, edge=1.1):
        """A stick (shaft, string, strap) with its outline: a dark wide line under a lit one."""
        if outline:
            self.smooth(pts, closed=False) if len(pts) > 2 else self.poly(pts, closed=False)
            self.stroke(outline, width + 2 * edge)
        self.smooth(pts, closed=False) if len(pts) > 2 else self.poly(pts, closed=False)
        self.stroke(color, width)
        if width >= 2.5:
            (xa, ya), (xb, yb) = pts[0], pts[-1]
            length = max(1e-3, math.hypot(xb - xa, yb - ya))
            nx, ny = -(yb - ya) / length * width * 0.22, (xb - xa) / length * width * 0.22
            lit = [(x - abs(nx), y - abs(ny)) for x, y in pts]
            self.smooth(lit, closed=False) if len(lit) > 2 else self.poly(lit, closed=False)
            self.stroke(shade(color, 0.35), width * 0.3)
        return self

    def shine(self, pts, width=1.2, alpha=150):
        """A thin white highlight along a curve (metal, eyes, glass)."""
        self.smooth(pts, closed=False) if len(pts) > 2 else self.poly(pts, closed=False)
        return self.stroke((255, 255, 255, alpha), width)

    def glow(self, cx, cy, r, color, alpha=200):
        cr = self.cr
        c = _rgba(color)
        g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
        g.add_color_stop_rgba(0.0, c[0], c[1], c[2], alpha / 255.0)
        g.add_color_stop_rgba(0.5, c[0], c[1], c[2], alpha / 510.0)
        g.add_color_stop_rgba(1.0, c[0], c[1], c[2], 0.0)
        cr.set_source(g)
        cr.new_path()
        cr.arc(cx, cy, r, 0, 2 * math.pi)
        cr.fill()
        return self

    def star(self, cx, cy, r_out, r_in, points=5, turn=-90):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(turn + i * 180.0 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return self.poly(pts)

    # --- transforms ----------------------------------------------------------------

    def push(self, x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=1.0):
        self.cr.save()
        self.cr.translate(x, y)
        self.cr.rotate(math.radians(rotation))
        self.cr.scale(sx, sy)
        return self

    def pop(self):
        self.cr.restore()
        return self

    def finish(self):
        """The finished picture as PIL RGBA (straight alpha)."""
        self.surface.flush()
        size = (self.surface.get_width(), self.surface.get_height())
        return Image.frombuffer("RGBA", size, bytes(self.surface.get_data()), "raw", "BGRa",
                                self.surface.get_stride(), 1).copy()
