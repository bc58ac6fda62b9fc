"""Colours, proportions and quality of one unit kind in one variant."""

import catalog
from draw import rgb, shade, mix, PALETTE

UNITS = catalog.load_json("art", "units.json")
KINDS = UNITS["kinds"]

# Gear tier of each quality: what is worn grows step by step (1 and 2 share the plain
# variant the game shows for both).
TIER = {1: 0, 2: 0, 3: 1, 4: 2, 5: 3}
# How far the cloth panels (tabard, stole, sash) lean from the kind's own colour towards the
# quality colour: enough to tell the qualities apart, never so far that the kind is lost.
PANEL_TINT = {1: 0.0, 2: 0.55, 3: 0.55, 4: 0.7, 5: 0.4}


class Look:
    def __init__(self, stem, variant):
        k = KINDS[stem]
        race = PALETTE[k["race"]]
        self.stem, self.variant, self.kind = stem, variant, k
        self.race = k["race"]
        self.bw, self.bh = k["build"]
        self.skin = rgb(k.get("skin", race["skin"]))
        self.cloth = rgb(k.get("cloth", race["cloth"]))
        self.hood = rgb(k.get("hood", race["cloth_dark"]))
        self.hair = rgb(k.get("hair", "#6b4424" if self.race == "human" else "#2e2a24"))
        self.leather = rgb(race["leather"])
        self.quality = UNITS["variant_quality"][str(variant)]
        self.tier = TIER[self.quality]
        # the quality colour of the UI frames, worn on the largest area: tabard, shield, cloak
        self.banner = rgb(PALETTE["quality"][str(self.quality)])
        self.metal = rgb(race["metal"])
        self.gold = rgb("gold")
        if self.tier >= 3:  # polished, not gilded: gold goes on the trims, so the kind keeps its colours
            self.metal = shade(self.metal, 0.12)
        # the cloth panels (tabard, stole, sash): the kind's own colour, tinted towards the
        # quality colour, whose full strength is kept for edges, shields and plumes
        self.panel = mix(shade(self.cloth, 0.3), self.banner, PANEL_TINT[self.quality])
        # from quality 2 the quality colour edges the cloth and marks the cuffs and boots
        self.marked = self.quality >= 2
        # edges of the banner cloth and studs: plain, white, silver, gold as the tier grows
        self.trim = [shade(self.banner, -0.3), rgb("white"), rgb("silver"), self.gold][self.tier]
        self.grand = self.tier >= 2
        self.royal = self.tier >= 3
        self.trousers = shade(self.cloth, -0.4)
        self.emblem = k.get("emblem", "star")

    def size(self, w, h):
        return w * self.bw, h * self.bh

    @property
    def plate(self):
        return self.kind["body"] == "plate"

    @property
    def scaled(self):
        return self.kind["body"] == "scales"

    def sleeve(self):
        if self.scaled:
            return self.skin
        if self.plate:
            return self.metal
        if self.kind["body"] == "tabard":
            return shade(self.metal, -0.1)
        return self.cloth

    def hand(self):
        return self.metal if self.plate else self.skin
