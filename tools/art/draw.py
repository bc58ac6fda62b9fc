"""Small drawing layer over PIL: supersampled canvases, outlined flat shapes, text.

Everything is drawn at SS times the final size and scaled down once, which gives
clean anti-aliased edges without any filter tricks. Output is deterministic:
no clocks, no unseeded randomness, PNG files without timestamps.
"""

import json
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFont, PngImagePlugin

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

with open(os.path.join(ROOT, "assets", "art", "palette.json"), encoding="utf-8") as _f:
    PALETTE = json.load(_f)


def rgb(c, alpha=255):
    """'#rrggbb', a palette name, or a tuple -> RGBA tuple."""
    if isinstance(c, (tuple, list)):
        return tuple(c) if len(c) == 4 else tuple(c) + (alpha,)
    if not c.startswith("#"):
        c = PALETTE[c]
    return (int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16), alpha)


def shade(c, f):
    """Lighten (f > 0) toward white or darken (f < 0) toward black."""
    r, g, b, a = rgb(c)
    if f >= 0:
        return (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f), a)
    return (int(r * (1 + f)), int(g * (1 + f)), int(b * (1 + f)), a)


def mix(c1, c2, t):
    a, b = rgb(c1), rgb(c2)
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(4))


def font(size, bold=True, serif=False):
    name = "DejaVu%s%s.ttf" % ("Serif" if serif else "Sans", "-Bold" if bold else "")
    return ImageFont.truetype(os.path.join(FONT_DIR, name), max(1, int(size)))


OUTLINE = rgb("outline")


class Canvas:
    """A picture of w x h points drawn at SS times that resolution; zoom enlarges the
    finished picture (all coordinates stay in points)."""

    def __init__(self, w, h, bg=(0, 0, 0, 0), ss=3, zoom=1.0):
        self.w, self.h, self.zoom = w, h, zoom
        self.ss = ss * zoom
        self.img = Image.new("RGBA", (int(round(w * self.ss)), int(round(h * self.ss))), rgb(bg))
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def _w(self, width):
        return max(1, int(round(width * self.ss)))

    def poly(self, pts, fill, outline=OUTLINE, width=2.0):
        self.d.polygon(self._p(pts), fill=rgb(fill),
                       outline=rgb(outline) if outline else None,
                       width=self._w(width) if outline else 1)

    def ellipse(self, box, fill, outline=OUTLINE, width=2.0):
        x0, y0, x1, y1 = box
        self.d.ellipse([x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss],
                       fill=rgb(fill) if fill else None,
                       outline=rgb(outline) if outline else None, width=self._w(width))

    def circle(self, cx, cy, r, fill, outline=OUTLINE, width=2.0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def rect(self, box, fill, outline=OUTLINE, width=2.0, radius=0):
        x0, y0, x1, y1 = box
        self.d.rounded_rectangle([x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss],
                                 radius=radius * self.ss, fill=rgb(fill) if fill else None,
                                 outline=rgb(outline) if outline else None, width=self._w(width))

    def line(self, pts, fill, width=2.0):
        self.d.line(self._p(pts), fill=rgb(fill), width=self._w(width), joint="curve")

    def arc(self, box, start, end, fill, width=2.0):
        x0, y0, x1, y1 = box
        self.d.arc([x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss], start, end,
                   fill=rgb(fill), width=self._w(width))

    def text(self, xy, s, size, fill="white", anchor="mm", stroke=0, stroke_fill=OUTLINE,
             bold=True, serif=False, spacing=4):
        self.d.text((xy[0] * self.ss, xy[1] * self.ss), s, font=font(size * self.ss, bold, serif),
                    fill=rgb(fill), anchor=anchor, stroke_width=int(stroke * self.ss),
                    stroke_fill=rgb(stroke_fill), spacing=spacing * self.ss, align="center")

    def star(self, cx, cy, r_out, r_in, fill, points=5, outline=OUTLINE, width=2.0, turn=-90):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(turn + i * 180.0 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, fill, outline, width)

    def gradient(self, box, top, bottom):
        """Vertical gradient fill of a box (no outline)."""
        x0, y0, x1, y1 = [int(v * self.ss) for v in box]
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            self.d.line([(x0, y), (x1 - 1, y)], fill=mix(top, bottom, t))

    def poly_gradient(self, pts, top, bottom, span):
        """A polygon filled with a vertical gradient from `top` to `bottom` over the rows of
        span (y0, y1), without an outline."""
        shape = self.layer()
        shape.gradient((min(x for x, _ in pts), span[0], max(x for x, _ in pts), span[1]), top, bottom)
        shape.rect((min(x for x, _ in pts), span[1] - 1, max(x for x, _ in pts), max(y for _, y in pts)), bottom, outline=None)
        shape.rect((min(x for x, _ in pts), min(y for _, y in pts), max(x for x, _ in pts), span[0] + 1), top, outline=None)
        shape.mask_to(pts)
        self.blend(shape)

    def mask_to(self, pts):
        """Keeps only what lies inside a polygon (antialiased by the supersampling)."""
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).polygon(self._p(pts), fill=255)
        self.img.putalpha(ImageChops.multiply(self.img.getchannel("A"), mask))
        self.d = ImageDraw.Draw(self.img)

    def layer(self):
        """A transparent canvas of the same size, to be merged with blend()."""
        return Canvas(self.w, self.h, ss=self.ss / self.zoom, zoom=self.zoom)

    def blend(self, other, opacity=1.0):
        src = other.img
        if opacity < 1.0:
            a = src.getchannel("A").point(lambda v: int(v * opacity))
            src = src.copy()
            src.putalpha(a)
        self.img = Image.alpha_composite(self.img, src)
        self.d = ImageDraw.Draw(self.img)

    def paste(self, picture, xy):
        """Composite a finished PIL picture with its top-left at xy (points)."""
        big = picture.resize((int(picture.width * self.ss), int(picture.height * self.ss)), Image.LANCZOS)
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        layer.paste(big, (int(xy[0] * self.ss), int(xy[1] * self.ss)))
        self.img = Image.alpha_composite(self.img, layer)
        self.d = ImageDraw.Draw(self.img)

    def finish(self):
        return self.img.resize((int(round(self.w * self.zoom)), int(round(self.h * self.zoom))), Image.LANCZOS)


def save_png(picture, out_root, rel_path):
    path = os.path.join(out_root, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    # The game decodes its pictures while the menu's bar runs, one loading step a frame: opaque
    # pictures drop the alpha channel and every picture uses the fastest zlib level, which
    # decodes about a third faster for a slightly larger file.
    if picture.mode == "RGBA" and picture.getextrema()[3] == (255, 255):
        picture = picture.convert("RGB")
    picture.save(tmp, format="PNG", optimize=False, compress_level=1, pnginfo=PngImagePlugin.PngInfo())
    os.replace(tmp, path)


def darker(picture, f=0.25, shift=2):
    """The pressed look of a button: darker and nudged down."""
    r, g, b, a = picture.split()
    dim = lambda v: int(v * (1 - f))
    out = Image.merge("RGBA", (r.point(dim), g.point(dim), b.point(dim), a))
    moved = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    moved.paste(out, (0, shift))
    return moved


def grayscale(picture):
    r, g, b, a = picture.split()
    l = Image.merge("RGB", (r, g, b)).convert("L")
    return Image.merge("RGBA", (l, l, l, a))
