"""The one list of everything the game ships from the art, sound and map sources.

Every generator in tools/art asks this module what to make, and the manifest is
written from it, so a file the game needs cannot be forgotten by one side only.
Paths are relative to the shipped asset folder.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)


def load_json(part, name):
    with open(os.path.join(ASSETS, part, name), encoding="utf-8") as f:
        return json.load(f)


# --- heroes and units -------------------------------------------------------

# (folder, file stem) in the order the loader adds them.
HUMAN_KINDS = [("solider", "solider"), ("archer", "archer"), ("assassin", "assassin"),
               ("wizard", "wizard"), ("paladin", "paladin"), ("pikeman", "pikema"),
               ("believer", "believer")]
HUMAN_VARIANTS = [0, 3, 4, 5]
SECRET_KINDS = [(k, k) for k in ("dragon", "drake", "gnome", "goblin", "guard", "master", "shooter")]
SECRET_VARIANTS = [0, 4, 5]

# Ranged kinds launch a projectile from a frame event named after the projectile.
RANGED_EVENT = {"archer": "archer", "wizard": "wizard", "master": "master", "shooter": "shooter"}
PROJECTILE_VARIANTS = [0, 4, 5]

UNIT_MOVEMENTS = ["load1", "load2", "load3", "attack1", "attack2", "run", "death", "jump"]

PORTRAIT_VARIANTS = [0, 4, 5]


def hero_kinds():
    """Hero type id -> animation stem; the hero table of the game data must agree."""
    return {int(k): v for k, v in load_json("art", "units.json")["hero_ids"].items()}


def unit_exports():
    """(race, folder, stem, variant) of every unit animation export."""
    out = []
    for folder, stem in HUMAN_KINDS:
        out += [("human", folder, stem, v) for v in HUMAN_VARIANTS]
    for folder, stem in SECRET_KINDS:
        out += [("secret", folder, stem, v) for v in SECRET_VARIANTS]
    return out


def unit_export_path(race, folder, stem, variant):
    return "Animation/%s/%s/%s%d.ExportJson" % (race, folder, stem, variant)


def unit_sheet_path(race, folder, stem, variant):
    return "Animation/%s/%s/%s%d.plist" % (race, folder, stem, variant)


# Animations that are not units: file -> (armature name, movements).
EFFECT_ANIMATIONS = {
    "Animation/victory/victory.ExportJson": ("victory", ["Animation1"]),
    "Animation/defeat/defeat.ExportJson": ("defeat", ["Animation3"]),
    "Animation/winlose/winlose.ExportJson": ("winlose", ["win", "lose"]),
    "Animation/flag/qizhi.ExportJson": ("qizhi", ["qizi"]),
    "Animation/weapon/jian.ExportJson": ("jian", ["jian"]),
    "Animation/battle/kaishi.ExportJson": ("kaishi", ["Animation1"]),
    "Animation/door/men.ExportJson": ("men", ["loding1", "loding2"]),
    "Animation/gift/Animation_activity.ExportJson": ("Animation_activity", ["activity"]),
}


def effect_sheet_path(export_path):
    return export_path[: -len(".ExportJson")] + ".plist"


# --- cities -----------------------------------------------------------------

CITY_IDS = list(range(1000, 1150, 10))
HOME_ID = 9999
MAP_IDS = [HOME_ID] + CITY_IDS


# --- plain pictures ---------------------------------------------------------

def pictures():
    """Plain picture path -> drawing description (kind and parameters)."""
    pics = dict(load_json("art", "pictures.json")["pictures"])
    pics.update(load_json("art", "frontend.json")["pictures"])
    pics.update(load_json("art", "map_pictures.json")["pictures"])
    for i in MAP_IDS:
        pics["Map/%d.png" % i] = {"kind": "city_button", "city": i, "pressed": False}
        pics["Map/%d-x.png" % i] = {"kind": "city_button", "city": i, "pressed": True}
    for kind in RANGED_EVENT.values():
        for v in PROJECTILE_VARIANTS:
            pics["Animation/far/%s%d.png" % (kind, v)] = {"kind": "projectile", "shot": kind, "variant": v}
    pics.update(battle_pictures())
    return pics


# --- sprite sheets ----------------------------------------------------------

def _frames(prefix, names):
    return ["%s/%s.png" % (prefix, n) for n in names]


def sheets():
    """Sheet path (.plist; its atlas is the .png beside it) -> frame names in order."""
    return dict(_interface_sheets(), **battle_sheets())


def _interface_sheets():
    heads = ["head/head_%d_%d.png" % (i, v) for i in sorted(hero_kinds()) for v in PORTRAIT_VARIANTS]
    return {
        "Animation/11.plist": ["y00%d.png" % i for i in range(1, 6)],
        "Animation/22.plist": ["ss0%d.png" % i for i in range(1, 5)],
        "UI/head.plist": heads,
        "UI/city.plist": ["city/city_%d.png" % i for i in MAP_IDS],
        "UI/public.plist": _frames("public", ["badge0", "icon_coin", "icon_diamond"]),
        "UI/heroBound.plist": _frames("heroBound", ["bound_null", "bound_x", "bound_none0"]
                                      + ["bound_%d" % q for q in range(1, 6)]
                                      + ["bound_select%d" % q for q in range(1, 6)]
                                      + ["rank_%d" % q for q in range(1, 6)]),
        "UI/preScene.plist": _frames("preScene", [
            "all1", "all2", "normal1", "normal2", "pierce1", "pierce2", "magic1", "magic2",
            "autosort1", "lastsort1", "bound_nums", "bound_values", "btn_pop0", "btn_pop1",
            "icon_fabric", "icon_leather", "icon_heavy", "icon_pierce", "icon_normal", "icon_magic"]
            + ["q%d" % q for q in range(1, 6)]),
        "UI/employPage.plist": _frames("employPage", ["e_school", "e_union", "e_tavern",
                                                      "tab_0", "tab_1", "tab1_0"]),
        "UI/taskPage.plist": _frames("taskPage", ["tab1_0", "tab1_1", "tab2_0", "tab2_1", "tab2_3",
                                                  "tab3_0", "tab3_1", "tab3_2", "tab4_0", "tab4_1",
                                                  "tab4_2", "tab5_0", "tab5_1", "tab5_2"]),
        "UI/talentPage.plist": _frames("talentPage", ["btn0", "btn0_1", "city_0", "city_1", "money_0",
                                                      "money_1", "battle_0", "battle_1", "task_0",
                                                      "task_1"]),
        "UI/rolePage.plist": _frames("rolePage", ["all_0", "all_1", "normal_0", "normal_1",
                                                  "pierce_0", "pierce_1", "magic_0", "magic_1"]),
        "UI/mapScene.plist": _frames("mapScene", ["btn_option_up", "btn_option_down", "btn_music_open",
                                                  "btn_music_close", "btn_sound_open",
                                                  "btn_sound_close", "sign1", "volume_plate",
                                                  "btn_volume_down", "btn_volume_up"]),
        "UI/levelScene.plist": _frames("levelScene", ["star0", "star1", "btn_close"]),
        "UI/battleWarScene.plist": _frames("battleWarScene", ["msg0", "msg1"]),
        "UI/dialog.plist": _frames("dialog", ["btn_close"]),
    }


def sheet_atlas(sheet_path):
    return sheet_path[: -len(".plist")] + ".png"


# --- sounds, fonts, map -----------------------------------------------------

def sounds():
    """Shipped sound path -> recipe."""
    recipes = load_json("sound", "recipes.json")
    out = {}
    for name, r in recipes["music"].items():
        out["Music/%s.mp3" % name] = dict(r, kind="music")
    for name, r in recipes["effects"].items():
        out["Sound/%s.mp3" % name] = dict(r, kind="effect")
    return out


def fonts():
    """Bitmap font path -> description; each .fnt has one page PNG beside it."""
    return load_json("art", "fonts.json")["fonts"]


def digit_maps():
    return load_json("art", "fonts.json")["digit_maps"]


def layouts():
    """Shipped layout path -> its source file under assets/layouts: the JSON itself, or a Python
    module whose `layout()` builds it (tools/art/layout_build.py) for screens of many alike rows."""
    root = os.path.join(ASSETS, "layouts")
    out = {}
    for folder, _, names in os.walk(root):
        for name in names:
            stem, ext = os.path.splitext(name)
            if ext in (".json", ".py"):
                source = os.path.join(folder, name)
                out[os.path.relpath(os.path.join(folder, stem + ".json"), root).replace(os.sep, "/")] = source
    return out


MAP_FILE = "Map/map.tmx"
MAP_TILESET = "Map/terrain.png"
MANIFEST = "manifest.txt"


def files_by_part():
    """Shipped files grouped by the generator that writes them."""
    parts = {
        "pictures": sorted(pictures()),
        "sheets": sorted(p for s in sheets() for p in (s, sheet_atlas(s))),
        "fonts": sorted([f for f in fonts()] + [fonts()[f]["page"] for f in fonts()] + list(digit_maps())),
        "map": [MAP_FILE, MAP_TILESET],
        "sounds": sorted(sounds()),
        "layouts": sorted(layouts()),
    }
    units = []
    for e in unit_exports():
        units += [unit_export_path(*e), unit_sheet_path(*e), sheet_atlas(unit_sheet_path(*e))]
    for path in EFFECT_ANIMATIONS:
        units += [path, effect_sheet_path(path), sheet_atlas(effect_sheet_path(path))]
    parts["animations"] = sorted(units)
    return parts


def all_files():
    return sorted(p for files in files_by_part().values() for p in files)


def all_frames():
    """Every sprite-frame name that some sheet provides -> its sheet."""
    return {f: s for s, frames in sheets().items() for f in frames}


# --- the formation board and the battle scene ---------------------------------

def battle_pictures():
    """The board's backdrop, its slate and the roster panel (tools/art/battle_art.py)."""
    return {
        "UI/battleBoard/table.png": {"kind": "war_table", "width": 960, "height": 720},
        "UI/battleBoard/slate.png": {"kind": "board_slate"},
        "UI/battleBoard/package.png": {"kind": "roster_panel", "width": 340, "height": 620},
    }


def battle_sheets():
    return {
        "UI/battleBoard.plist": _frames("battleBoard", ["btn_start", "btn_start_down", "btn_back", "btn_back_down",
                                                        "btn_sort", "line_hero", "line_enemy"]),
        "UI/battleResult.plist": _frames("battleResult", ["vectory_bound", "fail_bound", "btn_ok", "btn_ok_down",
                                                          "light_blue", "light_red"]),
        "UI/battleControls.plist": _frames("battleControls", ["btn_speed1", "btn_speed2", "btn_speed4", "btn_skip",
                                                              "btn_skip_down"]),
    }

