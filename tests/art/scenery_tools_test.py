#!/usr/bin/python3
"""The scenery tools of tools/art: each city's pop-up picture is chosen from its land on the
map and the words of its description, and the map's land edges are cut one pixel wide.

usage: scenery_tools_test.py (run by ctest with the Python the asset tools use)"""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
sys.path.insert(0, os.path.join(ROOT, "assets", "art"))

import numpy as np  # noqa: E402

import city_scenes  # noqa: E402
import tilemap  # noqa: E402


class CityScenes(unittest.TestCase):
    # (city, the land its picture must show, motifs it must show, motifs it must not show):
    # what each description and the map round the city say, and what would contradict them.
    CASES = [
        (1000, "forest", {"river", "ferry", "woods"}, {"forge", "flood"}),   # a ferry village in the woods
        (1010, None, {"mill", "river"}, {"forge"}),                         # the mill town of the brook
        (1020, None, {"kilns"}, set()),                                     # the charcoal town
        (1030, "swamp", {"causeway"}, {"forge"}),                           # the fen and its causeway
        (1050, None, {"bridge", "gorge"}, set()),                           # the bridge over the gorge
        (1060, "moor", {"statues", "barrows"}, set()),                      # walking statues, barrows
        (1080, "volcano", {"statues"}, {"woods", "river"}),                 # stone guards in the wasteland
        (1090, "volcano", {"forge", "dragons"}, {"woods"}),                 # smiths under drake wings
        (1110, None, {"thorns", "dragons"}, set()),                         # thorn walls, drake roosts
        (1120, "swamp", {"flood", "dragons"}, {"forge"}),                   # the drowned city, a dragon
        (1140, "volcano", {"dragons"}, {"woods", "fields"}),                # the elder dragons' seat
        (9999, None, {"fields"}, {"forge", "gloom", "dragons"}),            # the home castle's farms
    ]

    @classmethod
    def setUpClass(cls):
        cls.scenes = city_scenes.all_scenes()

    def test_each_picture_fits_its_city(self):
        for city, land, wanted, contrary in self.CASES:
            with self.subTest(city=city):
                chosen_land, motifs = self.scenes[city]
                if land:
                    self.assertEqual(chosen_land, land)
                self.assertTrue(wanted <= set(motifs), "%d shows %s" % (city, motifs))
                self.assertFalse(contrary & set(motifs), "%d shows %s" % (city, motifs))

    def test_the_wasteland_on_the_map_makes_a_volcanic_land(self):
        ash = {"water": 0.0, "wasteland": 0.9, "woods": 0.0, "mountains": 0.0}
        green = dict(ash, wasteland=0.0, woods=0.5)
        self.assertEqual(city_scenes.choose(1, "Nowhere", "A quiet town.", ash)[0], "volcano")
        self.assertEqual(city_scenes.choose(1, "Nowhere", "A quiet town.", green), ("forest", ["woods"]))
        # a land the words name wins over the map, and the words add their motifs
        self.assertEqual(city_scenes.choose(1, "Nowhere", "A town on the moor by a mill.", green), ("moor", ["woods", "mill"]))

    def test_every_city_has_a_scene_of_known_land_and_motifs(self):
        for city, (land, motifs) in self.scenes.items():
            self.assertIn(land, city_scenes.LANDS, city)
            for motif in motifs:
                self.assertIn(motif, city_scenes.MOTIFS, city)


class LandEdges(unittest.TestCase):
    def test_an_edge_is_one_pixel_wide_and_antialiased(self):
        # a field that rises slowly across the picture, with its level line at x = 10.3
        field = tilemap.Field(lambda x, y: (x - 10.3) * 0.004 + y * 0.0, 24, 4)
        cover = field.above(0.0)[0]
        self.assertTrue(np.all(cover[:9] == 0.0) and np.all(cover[12:] == 1.0), cover)
        partial = cover[(cover > 0.0) & (cover < 1.0)]
        self.assertEqual(len(partial), 1, cover)        # one pixel between land and water
        self.assertAlmostEqual(float(partial[0]), 0.7, places=3)   # 70 % of pixel 10 lies past 10.3

    def test_a_soft_edge_spreads_over_its_width(self):
        field = tilemap.Field(lambda x, y: (x - 10.0) * 0.004 + y * 0.0, 40, 2)
        partial = field.above(0.0, soft=0.04)[0]
        self.assertEqual(int(np.sum((partial > 0.0) & (partial < 1.0))), 10)


if __name__ == "__main__":
    unittest.main()
