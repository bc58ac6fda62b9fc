"""The picture of each city in its pop-up: the land the city stands in on the campaign map and
what its name and description speak of (a ferry and a river, a mill, a bridge over a gorge,
statues on a moor, smiths' smoke and drakes), drawn round the city's own walls.

The words and what they bring are text in assets/art/city_scenes.json; the descriptions are
read from the game data's SQL, so a picture follows its text when the text changes."""

import functools
import math
import os
import re
import sqlite3

import catalog
import shapes
import tilemap
from draw import Canvas, shade, mix

SCENES = catalog.load_json("art", "city_scenes.json")
LANDS = catalog.load_json("art", "pictures.json")["landscapes"]
DATA = os.path.join(catalog.ASSETS, "data")
W, H, HORIZON = 240, 160, 60
BASE = H - 26          # where the city's walls stand


def descriptions():
    """City id -> (name, description), from the game data's own SQL."""
    db = sqlite3.connect(":memory:")
    for name in ("game_schema.sql", "game_cities.sql"):
        with open(os.path.join(DATA, name), encoding="utf-8") as f:
            db.executescript(f.read())
    rows = db.execute("SELECT level_id, name_city_en, introduce_en FROM level_manager").fetchall()
    db.close()
    return {level: (name, text) for level, name, text in rows}


def surroundings(land, centre):
    """The shares of wasteland, woods, mountains and water within a radius of a city."""
    radius = SCENES["terrain"]["radius"]
    counts = {"wasteland": 0, "woods": 0, "mountains": 0, "water": 0}
    total = 0
    for j in range(-6, 7):
        for i in range(-6, 7):
            if i * i + j * j > 36:
                continue
            x, y = centre[0] + i * radius / 6, centre[1] + j * radius / 6
            total += 1
            if land.land(x, y) < 0.5:
                counts["water"] += 1
            elif land.ash(x, y) > 0.52:
                counts["wasteland"] += 1
            else:
                counts["woods"] += land.woods(x, y) > 0.6
            counts["mountains"] += land.mountains(x, y) > 0.62
    return {k: v / total for k, v in counts.items()}


def words(text):
    return re.findall(r"[a-z]+", text.lower())


def choose(city, name, text, around):
    """The land and motifs of one city's picture: the data's own choice where it makes one,
    else the map's surroundings, overruled by a land the description names, and the motifs of
    the words of the description and the name."""
    named = SCENES["cities"].get(str(city))
    if named:
        return named["land"], list(named["motifs"])
    terrain = SCENES["terrain"]
    land, motifs = "meadow", []
    for kind in ("water", "mountains", "woods"):
        motif, share = terrain[kind]
        if around[kind] >= share:
            motifs.append(motif)
    if around["wasteland"] >= terrain["wasteland"][1]:
        land = terrain["wasteland"][0]
        motifs = [m for m in motifs if m != "woods"]
    elif "woods" in motifs:
        land = "forest"
    for word in words(text):
        land = SCENES["land_words"].get(word, land)
    # a name is often a compound of such words (Millbrook, Stonebridge), so its parts count too
    said = words(text) + [word for word in SCENES["motif_words"] if word in name.lower()]
    for word in said:
        for motif in SCENES["motif_words"].get(word, []):
            if motif not in motifs:
                motifs.append(motif)
    return land, motifs


@functools.lru_cache(maxsize=1)
def all_scenes():
    """City id -> (land, motifs) for every city of the campaign."""
    land = tilemap.Land()
    texts = descriptions()
    return {city: choose(city, *texts[city], surroundings(land, land.centres[city])) for city in catalog.MAP_IDS}


# --- motifs --------------------------------------------------------------------------
# Each draws on the picture's canvas; they are drawn in the order of MOTIF_ORDER, so the far
# ones (mountains, the sky's dragons) lie behind the city and the near ones (a gorge, thorns)
# in front of it.

def mountains(c, r, land):
    """Two or three groups of peaks on the horizon, hazy, each peak of its own height."""
    haze = mix(land["far"], land["sky"][1], 0.45)
    for centre in r.sample([20, 70, 120, 170, 220], r.choice((2, 3))):
        for k in range(r.randint(2, 4)):
            x = centre + r.uniform(-26, 26)
            w, h = r.uniform(18, 30), r.uniform(20, 44)
            peak = (x + r.uniform(-3, 3), HORIZON + 14 - h)
            c.poly([(x - w, HORIZON + 16), peak, (x + w, HORIZON + 16)], shade(haze, r.uniform(-0.12, 0.0)), outline=None)
            c.poly([peak, (x + w, HORIZON + 16), (peak[0] + w * 0.15, HORIZON + 16)], shade(haze, -0.24), outline=None)
            if h > 30:
                c.poly([peak, (peak[0] - w * 0.2, peak[1] + h * 0.22), (peak[0] + w * 0.05, peak[1] + h * 0.16),
                        (peak[0] + w * 0.18, peak[1] + h * 0.2)], "#f4f1ea", outline=None)


def hills(c, r, land):
    for k, x in enumerate((20, 110, 200)):
        c.ellipse((x - 60, HORIZON - 6 - 8 * (k % 2), x + 60, HORIZON + 40), shade(land["near"], 0.06), outline=None)


def shore(c, r, land):
    c.poly([(-5, HORIZON + 4), (W * 0.45, HORIZON + 4), (W * 0.3, HORIZON + 12), (-5, HORIZON + 14)], "#5d9ad0", outline=None)
    c.line([(6, HORIZON + 8), (40, HORIZON + 8)], "#8cc0e0", 1.2)


def gloom(c, r, land):
    veil = c.layer()
    veil.gradient((0, 0, W, HORIZON + 20), "#14101c", "#3a2a40")
    c.blend(veil, 0.6)


def dragons(c, r, land):
    for x, y, s, d in ((40, 22, 1.0, 1), (198, 14, 0.7, -1)):
        body = "#2a1a22"
        c.ellipse((x - 9 * s, y - 2.5 * s, x + 9 * s, y + 2.5 * s), body, outline=None)
        c.poly([(x + 9 * s * d, y), (x + 15 * s * d, y - 3 * s), (x + 13 * s * d, y + 1 * s)], body, outline=None)
        c.poly([(x - 9 * s * d, y), (x - 17 * s * d, y + 2 * s), (x - 8 * s * d, y + 2 * s)], body, outline=None)
        for side in (-1, 1):
            c.poly([(x - 3 * s, y), (x + 2 * s * d, y + side * 15 * s - 2 * s), (x + 7 * s * d, y + side * 9 * s - 2 * s),
                    (x + 4 * s, y)], body, outline=None)


def barrows(c, r, land):
    for x in (204, 232):
        c.ellipse((x - 24, HORIZON + 16, x + 24, HORIZON + 52), shade(land["near"], 0.12), width=1.2)
        c.rect((x - 4, HORIZON + 22, x + 4, HORIZON + 34), "#8c8474", width=1, radius=1)
        c.rect((x - 2.5, HORIZON + 25, x + 2.5, HORIZON + 34), "#1c1814", outline=None)


def fields(c, r, land):
    for x0, y0, w, tilt in ((2, 88, 46, -4), (192, 92, 46, 4)):
        pts = [(x0, y0 + tilt), (x0 + w, y0 - tilt), (x0 + w + 4, y0 + 20 - tilt), (x0 + 2, y0 + 22 + tilt)]
        c.poly(pts, "#d9bc5a", outline=shade("#b89a40", -0.2), width=1)
        for k in range(1, 5):
            c.line([(x0 + 1, y0 + tilt + k * 4.5), (x0 + w + 1, y0 - tilt + k * 4.5)], "#b89a40", 0.8)


def flood(c, r, land):
    c.poly([(-5, HORIZON + 24), (W + 5, HORIZON + 20), (W + 5, H + 5), (-5, H + 5)], "#3f6b78", outline=None)
    for k in range(6):
        y = HORIZON + 34 + k * 11
        x = r.uniform(0, W - 60)
        c.line([(x, y), (x + r.uniform(20, 50), y)], "#6f9fb0", 1.2)
    c.poly([(20, 122), (34, 108), (48, 122)], "#5a4a4a", width=1)      # a drowned roof
    c.rect((200, 104, 206, 124), "#7a7268", width=1)                    # a drowned column


def river(c, r, land):
    bank = [(-5, 148), (60, 140), (130, 150), (W + 5, 138)]
    c.line(bank, "#5d9ad0", 12)
    c.line([(p[0], p[1] - 1) for p in bank], "#8cc0e0", 2)


def ferry(c, r, land):
    c.line([(22, 134), (22, 156)], "#4a3a2a", 0.8)
    c.poly([(10, 144), (36, 144), (32, 149), (14, 149)], "wood", width=1)
    c.rect((19, 136, 25, 144), "#8e2f3a", outline=None)
    c.circle(22, 134, 2.2, "#e8c8a0", width=0.8)


def causeway(c, r, land):
    c.poly([(104, H + 2), (136, H + 2), (126, BASE), (114, BASE)], "#b8ae9c", width=1)
    for y in range(BASE + 6, H, 7):
        c.line([(108, y), (132, y)], "#8c8474", 0.8)


def mill(c, r, land):
    x, y = 30, 118
    c.poly([(x - 9, y), (x - 6, y - 30), (x + 6, y - 30), (x + 9, y)], "#e2cfa8", width=1.2)
    c.poly([(x - 8, y - 30), (x, y - 38), (x + 8, y - 30)], "#8a5a34", width=1.2)
    c.rect((x - 2.5, y - 9, x + 2.5, y), "wood_dark", outline=None)
    hub = (x, y - 30)
    for k in range(4):
        a = math.radians(25 + k * 90)
        tip = (hub[0] + math.cos(a) * 20, hub[1] + math.sin(a) * 20)
        side = (math.cos(a + math.pi / 2) * 3.5, math.sin(a + math.pi / 2) * 3.5)
        c.line([hub, tip], "wood_dark", 1.2)
        c.poly([(hub[0] + (tip[0] - hub[0]) * 0.3, hub[1] + (tip[1] - hub[1]) * 0.3), tip,
                (tip[0] + side[0], tip[1] + side[1]),
                (hub[0] + (tip[0] - hub[0]) * 0.3 + side[0], hub[1] + (tip[1] - hub[1]) * 0.3 + side[1])],
               "#f4f0e4", width=0.8)
    c.circle(hub[0], hub[1], 1.8, "wood_dark", outline=None)


def kilns(c, r, land):
    for x in (204, 228):
        c.ellipse((x - 11, 104, x + 11, 126), "#4a3a30", width=1)
        c.rect((x - 3, 115, x + 3, 122), "#e8632f", outline=None, radius=2)
        _smoke(c, x, 102, 3)


def _smoke(c, x, y, puffs, color="#6e6a66"):
    smoke = c.layer()
    for k in range(puffs):
        smoke.circle(x + k * 4, y - k * 9, 4 + k * 2, color, outline=None)
    c.blend(smoke, 0.6)


def statues(c, r, land):
    for x, h in ((16, 34), (40, 26), (214, 30)):
        stone = "#9a948a"
        c.rect((x - 5, 120 - h, x + 5, 120), stone, width=1, radius=2)
        c.circle(x, 120 - h - 4, 4, stone, width=1)
        c.rect((x - 7, 117, x + 7, 121), shade(stone, -0.2), width=1)


def forge(c, r, land):
    glow = c.layer()
    glow.circle(W / 2, BASE - 40, 46, "#e8632f", outline=None)
    c.blend(glow, 0.25)
    for x in (92, 150):
        _smoke(c, x, 40, 4, "#4e4644")


def gorge(c, r, land):
    rim = [(-5, 137), (50, 134), (110, 138), (170, 133), (W + 5, 136)]
    c.poly(rim + [(W + 5, H + 5), (-5, H + 5)], "#1e1816", outline=None)
    c.poly(rim + [(W + 5, 142), (170, 139), (110, 145), (50, 141), (-5, 144)], "#7a7064", outline=None)
    c.poly([(-5, 150), (60, 147), (130, 151), (W + 5, 146), (W + 5, H + 5), (-5, H + 5)], "#4a423c", outline=None)


def bridge(c, r, land):
    stone = "#b0a89c"
    c.rect((84, 132, 156, 139), stone, width=1.2)
    for x0 in (88, 120):
        c.arc((x0, 137, x0 + 32, 176), 180, 360, stone, 4)
    for x in (86, 120, 154):
        c.rect((x - 3, 138, x + 3, H), stone, width=1)
    for x in range(86, 156, 7):
        c.rect((x, 128, x + 3, 132), stone, outline=None)


def thorns(c, r, land):
    """A hedge of thorn across the foreground, open where the road comes through."""
    for x0, x1 in ((-5, 96), (144, W + 5)):
        top = [(x, 142 + 4 * math.sin(x * 0.23)) for x in range(int(x0), int(x1) + 1, 6)]
        c.poly(top + [(x1, H + 5), (x0, H + 5)], "#2f3a22", width=1)
        for x, y in top[1:-1]:
            tip = (x + r.uniform(-3, 3), y - r.uniform(5, 9))
            c.line([(x, y + 2), tip], "#4a3a2a", 1.4)
            c.poly([(tip[0] - 1.5, tip[1] + 3), tip, (tip[0] + 1.5, tip[1] + 3)], "#6a4a3a", outline=None)


def woods(c, r, land):
    for x, y, s in ((12, 120, 0.42), (36, 126, 0.36), (206, 122, 0.4), (230, 128, 0.36)):
        (shapes.pine if land is LANDS["forest"] and r.random() < 0.5 else shapes.tree)(c, x, y, s, r)


MOTIFS = {f.__name__: f for f in (mountains, hills, shore, gloom, dragons, barrows, fields, flood, river, ferry,
                                  causeway, mill, kilns, statues, forge, gorge, bridge, thorns, woods)}
BEHIND = ["gloom", "mountains", "hills", "shore", "dragons", "barrows", "fields", "flood", "kilns", "statues",
          "mill", "causeway", "forge"]
IN_FRONT = ["river", "ferry", "gorge", "bridge", "thorns", "woods"]


def picture(city, land_name, motifs, style):
    """The 240 x 160 picture of a city in its pop-up frame."""
    land = LANDS[land_name]
    c = Canvas(W, H, ss=2)
    r = shapes.landscape(c, land, city % 97, horizon=HORIZON,
                         props_at=[] if "woods" in motifs else [(x, 82, 0.6) for x in (20, 222)])
    for name in BEHIND:
        if name in motifs:
            MOTIFS[name](c, r, land)
    shapes.castle(c, W / 2, BASE, 110, dict(style, ground=land["ground"][0]))
    for name in IN_FRONT:
        if name in motifs:
            MOTIFS[name](c, r, land)
    frame = c.layer()
    frame.rect((1, 1, W - 1, H - 1), None, outline="wood_dark", radius=8, width=5)
    c.blend(frame)
    return c.finish()
