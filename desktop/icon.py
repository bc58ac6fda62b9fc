"""The game's icon: a hero's shield in the legendary quality's colour before a raised sword,
on a stone tile, drawn with the figures' vector pen so it has their light and dark outlines.

  python3 desktop/icon.py OUT_DIR SIZE...

writes OUT_DIR/zorvanel.svg and OUT_DIR/<size>/zorvanel.png for every size given (the ones the
build installs). The same paths make every file, so the small pictures are the large one scaled.
The asset pipeline ships one more size of it for the window itself (`picture`).
"""

import os
import sys

import cairo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools", "art"))

from draw import PALETTE, rgb, shade  # noqa: E402
from vector import Pen  # noqa: E402

CANVAS = 64  # points; the pen's zoom makes each size


class SvgPen(Pen):
    """The vector pen drawing into an SVG file instead of pixels."""

    def __init__(self, path, w, h):  # pylint: disable=super-init-not-called
        self.w, self.h, self.zoom = w, h, 1.0
        self.surface = cairo.SVGSurface(path, w, h)
        self.cr = cairo.Context(self.surface)
        self.cr.set_line_join(cairo.LINE_JOIN_ROUND)
        self.cr.set_line_cap(cairo.LINE_CAP_ROUND)


def draw(pen):
    banner = rgb(PALETTE["quality"]["5"])
    # the tile: dark stone with a lighter rim, the shape of the game's panels
    pen.rrect(3, 3, 61, 61, 12).fill(rgb("stone_dark"), width=2.0)
    pen.rrect(7, 7, 57, 57, 9).fill(rgb("stone"), outline=shade(rgb("stone"), 0.25), width=1.0)
    pen.glow(32, 26, 26, rgb("gold"), alpha=120)
    # the sword, raised behind the shield: blade, guard, grip and pommel
    pen.poly([(32, 6), (35.5, 12), (35.5, 44), (28.5, 44), (28.5, 12)]).fill(rgb("steel"), width=1.4)
    pen.shine([(31, 12), (31, 40)], width=1.0)
    pen.rrect(18, 42, 46, 47, 2.5).fill(rgb("gold"), width=1.4)
    # the shield: banner colour, gold trim, a star for the hero
    outline = [(14, 20), (32, 15), (50, 20), (49, 36), (43, 48), (32, 56), (21, 48), (15, 36)]
    pen.smooth(outline, tension=0.55).fill(rgb("gold"), width=1.8)
    inner = [(18, 23), (32, 19), (46, 23), (45.5, 35.5), (40.5, 45.5), (32, 51.5), (23.5, 45.5), (18.5, 35.5)]
    pen.smooth(inner, tension=0.55).fill(banner, width=1.0)
    pen.star(32, 34, 10, 4.2).fill(rgb("gold"), width=1.2)
    pen.shine([(20, 26), (24, 23.5), (28, 22.5)], width=1.2, alpha=170)


def picture(size):
    """The icon as a PIL RGBA picture of size x size pixels."""
    pen = Pen(CANVAS, CANVAS, zoom=size / CANVAS)
    draw(pen)
    return pen.finish()


def main():
    out, sizes = sys.argv[1], [int(size) for size in sys.argv[2:]]
    os.makedirs(out, exist_ok=True)
    svg = SvgPen(os.path.join(out, "zorvanel.svg"), CANVAS, CANVAS)
    draw(svg)
    svg.surface.finish()
    for size in sizes:
        folder = os.path.join(out, str(size))
        os.makedirs(folder, exist_ok=True)
        picture(size).save(os.path.join(folder, "zorvanel.png"), optimize=True)


if __name__ == "__main__":
    main()
