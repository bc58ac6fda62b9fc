"""The two faces of the message card (UI/dialog/bound0.png, bound1.png).

The card's text is the white, dark-outlined bitmap font at half size, set from the lower left
of the front face (anchor top-left at (105, 65) or (120, 45)); on the cream card it would
not read, so the front carries a dark plate under the whole text area, from the badge to the
frame's right and bottom edges.
"""

import ui
from draw import Canvas, shade

PLATE = "#3b2a20"


def card(p):
    w, h = p["width"], p["height"]
    c = Canvas(w, h)
    if p["face"] == "front":
        ui.panel(c, (0, 0, w, h), radius=14, width=5)
        # text reaches 2 points from the bottom (three lines from y 65) and x 365 (the reward): the
        # plate runs down into the frame's border and right to it, so no letter stands on the cream
        plate = (96, 44, w - 6, h - 4)
        c.rect(plate, PLATE, outline="gold_dark", radius=10, width=2)
        c.rect((plate[0] + 4, plate[1] + 4, plate[2] - 4, plate[3] - 4), None, outline=shade(PLATE, 0.25),
               radius=7, width=1)
    else:
        ui.panel(c, (0, 0, w, h), fill="blue", border="gold_dark", radius=14, width=5)
        for x in range(40, w, 60):
            c.star(x, h / 2, 14, 6, "gold", width=1.5)
        c.rect((14, 14, w - 14, h - 14), None, outline="gold", radius=8, width=2)
    return c.finish()
