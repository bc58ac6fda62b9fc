"""The formation board: the player's 20 slots (tags 15..34) and the enemy's (47..66) on the slate,
the lane sums beside them, the sort, back and start buttons, and the roster panel that slides in
from the right. Positions count from the bottom left of the parent; slot s stands in lane s // 4
(lane 0 at the top) and column s % 4, column 3 nearest the middle line on both sides."""

from layout_build import button, digits, file, frame, image, panel, scene, scroll

BOARD = "UI/battleBoard.plist"
BOUNDS = "UI/heroBound.plist"
PRE = "UI/preScene.plist"

LANES, COLUMNS = 5, 4
SLOT_PITCH_X, LANE_PITCH = 95, 100
GROUP_SIZE = (380, 500)
PACKAGE_W = 340


def lane_y(lane):
    return GROUP_SIZE[1] - 50 - lane * LANE_PITCH


def slots(first_tag, column_x, touchable):
    """The 20 slot buttons of one side, listed in index order: the lane sums count a slot's
    place among its panel's children, everything else its tag. Only the player's slots take
    touches; the board makes the locked ones untouchable."""
    out = []
    for index in range(LANES * COLUMNS):
        lane, column = divmod(index, COLUMNS)
        out.append(button("slot%d" % index, (column_x(column), lane_y(lane)),
                          frame("heroBound/bound_null.png", BOUNDS), tag=first_tag + index,
                          touchEnabled=touchable))
    return out


def lane_sums(prefix, x, plate):
    return [image("%s%d" % (prefix, lane + 1), (x, 10 + lane_y(lane)), frame(plate, BOARD),
                  [digits("value", (26, 20), scale=[0.5, 0.5])]) for lane in range(LANES)]


def slate():
    """The two sides with the lane sums face to face between them; the closed roster panel's
    handle covers the 40 points right of the slate."""
    hero_group = panel("hero_group", (10, 10), GROUP_SIZE,
                       slots(15, lambda column: 47.5 + column * SLOT_PITCH_X, True))
    enemy_group = panel("enemy_group", (510, 10), GROUP_SIZE,
                        slots(47, lambda column: GROUP_SIZE[0] - 47.5 - column * SLOT_PITCH_X, False))
    return panel("panel_slate", (10, 100), (900, 520),
                 [hero_group, enemy_group]
                 + lane_sums("heroLine", 420, "battleBoard/line_hero.png")
                 + lane_sums("enemyLine", 480, "battleBoard/line_enemy.png"),
                 backgroundImage=file("UI/battleBoard/slate.png"))


def sort_button(name, x, word_name, word, mirrored):
    # The auto button is drawn mirrored (its rest scale is (-1, 1)); its word is mirrored back.
    flip = [-1, 1] if mirrored else [1, 1]
    return button(name, (x, 665), frame("battleBoard/btn_sort.png", BOARD),
                  children=[image(word_name, (90, 32), frame(word, PRE), scale=flip)],
                  scale=flip, touchEnabled=True)


TABS = [("pop_select_all", "all"), ("pop_select_normal", "normal"),
        ("pop_select_pierce", "pierce"), ("pop_select_magic", "magic")]


def package():
    """The roster panel, closed: 40 points of it (the pop handle) stay on screen."""
    tabs = [button(name, (84 + 72 * i, 335), frame("preScene/%s2.png" % kind, PRE),
                   scale=[0.62, 0.62], touchEnabled=True) for i, (name, kind) in enumerate(TABS)]
    lists = [scroll("scroll_" + kind, (44, 20), (288, 240), direction="vertical", innerSize=[288, 240],
                    touchEnabled=True, enabled=kind == "all") for _, kind in TABS]
    detail = [
        panel("hero_panel", (55, 420), (110, 170)),
        image("sign_attack", (200, 545), frame("preScene/icon_normal.png", PRE)),
        digits("attack_values", (245, 545), scale=[0.5, 0.5]),
        digits("AtlasLabel_27", (310, 545), scale=[0.5, 0.5]),
        image("sign_denfense", (200, 480), frame("preScene/icon_fabric.png", PRE)),
        digits("life_vlues", (275, 480), scale=[0.5, 0.5]),
    ]
    handle = button("btn_pop", (22, 310), frame("preScene/btn_pop0.png", PRE), touchEnabled=True)
    return image("package", (960 + PACKAGE_W / 2 - 40, 380), file("UI/battleBoard/package.png"),
                 [handle] + detail + tabs + lists, touchEnabled=True, zOrder=1)


def layout():
    root = panel("root", (0, 0), (960, 720), [
        slate(),
        button("btn_back", (60, 665), frame("battleBoard/btn_back.png", BOARD),
               frame("battleBoard/btn_back_down.png", BOARD), pressedZoom=True, touchEnabled=True),
        sort_button("btn_sort_memory", 390, "memory_fnt", "preScene/lastsort1.png", False),
        sort_button("btn_sort_auto", 570, "auto_fnt", "preScene/autosort1.png", True),
        button("btn_start", (480, 52), frame("battleBoard/btn_start.png", BOARD),
               frame("battleBoard/btn_start_down.png", BOARD), pressedZoom=True, touchEnabled=True),
        package(),
    ], backgroundImage=file("UI/battleBoard/table.png"))
    return scene("BattleScene", root)
