"""The campaign map's screen: the scrolling map, the top bar, the menu and option buttons, the
shade and the pop-up panels of the cities, recruitment, god tasks, talents and heroes.

Positions are in the 960 x 720 design, y up, each relative to its parent's bottom-left corner.
The code finds every widget by its name among its parent's children, so the nesting is part of
the contract; the panels start hidden or disabled as the map expects and it shows them."""

from layout_widgets import bar, button, digits, image, panel, popup, scene, scroll, text

DARK = [70, 44, 24]
GOLD = [255, 214, 96]
CREAM = [255, 244, 222]
INK = [40, 26, 16]  # digits on the green buttons: the dark brown would not stand out enough there
NIGHT = [12, 8, 4]  # on the speed button's middle blue only nearly black reaches 4.5 : 1 (white gives 4.3)


def caption(name, position, value, scale=0.38, color=DARK):
    return text(name, position, value, scale=scale, color=color)


def coin_and_count(icon_name, label_name, x, y, value="0", icon="public/icon_coin.png", gap=70):
    """An icon with its number to the right of it."""
    return [image(icon_name, icon, [x, y]), digits(label_name, [x + gap, y], value)]


# --- the top bar --------------------------------------------------------------------------------

def top_bar():
    return image(
        "bound_top", "mapPanel/top_bar.png", [480, 682],
        image("sign", "mapPanel/ring.png", [52, 30], image("sign1", "mapScene/sign1.png", [48, 48]), scale=[0.78, 0.78]),
        image("bound", "mapPanel/plate_level.png", [140, 36], text("fnt_level", [46, 15], "LV.1", scale=0.5, color=GOLD)),
        caption("fnt_difficulty", [140, 64], "NORMAL", color=CREAM),
        caption("fnt_year_caption", [228, 56], "YEAR", color=CREAM),
        digits("time_year", [228, 28], "1700", scale=0.75),
        caption("fnt_month_caption", [298, 56], "MONTH", color=CREAM),
        digits("time_minute", [298, 28], "1", scale=0.75),
        caption("fnt_day_caption", [352, 56], "DAY", color=CREAM),
        digits("time_hour", [352, 28], "1", scale=0.75),
        image("img_day_back", "mapPanel/day_bar_back.png", [490, 30]),
        bar("pro_day", "mapPanel/day_bar.png", [490, 30], percent=0),
        caption("fnt_day_progress", [490, 56], "TODAY", color=CREAM),
        button("btn_month", "mapPanel/btn_speed.png", [666, 36], text("fnt_speed", [55, 30], "X1", scale=0.6, color=NIGHT),
               pressedZoom=True),
        *coin_and_count("img_coin", "num_coin", 748, 36, "3000", gap=56),
        *coin_and_count("img_diamond", "num_diamond", 862, 36, "30", icon="public/icon_diamond.png", gap=52),
    )


# --- the buttons on the map ---------------------------------------------------------------------

def menu_button(name, x):
    return button(name, "mapPanel/%s.png" % name, [x, 64], image("sign2", "mapPanel/sign_new.png", [86, 90], visible=False),
                  pressed="mapPanel/%s_down.png" % name)


def menu_buttons():
    return [menu_button("btn_role", 546), menu_button("btn_task", 652), menu_button("btn_talent", 758),
            menu_button("btn_employ", 864)]


def volume_row():
    """Beside a music or sound switch, its level with a step down and a step up; it folds with the
    switch it belongs to."""
    return image("img_volume", "mapScene/volume_plate.png", [150, 36],
                 button("btn_volume_down", "mapScene/btn_volume_down.png", [24, 22]),
                 digits("num_volume", [75, 22], "100", scale=0.55),
                 button("btn_volume_up", "mapScene/btn_volume_up.png", [126, 22]))


def pause_button():
    """Under the top bar's right end, clear of the cities' places."""
    return button("btn_pause", "mapPanel/btn_recruit.png", [900, 612],
                  text("fnt_pause", [95, 37], "PAUSE", scale=0.8, color=CREAM),
                  pressed="mapPanel/btn_recruit_down.png", scale=[0.6, 0.6])


def option_buttons():
    """Unfolded places; the map folds the three onto the option button when it opens."""
    return [button("btn_settings", "mapScene/btn_option_down.png", [56, 470],
                   text("fnt_settings", [36, -6], "SETTINGS", scale=0.3, color=CREAM)),
            button("btn_home", "mapPanel/btn_home.png", [56, 380]),
            button("btn_sound", "mapScene/btn_sound_open.png", [56, 290], volume_row()),
            button("btn_music", "mapScene/btn_music_open.png", [56, 200], volume_row()),
            button("btn_option", "mapScene/btn_option_up.png", [56, 110], pressed="mapScene/btn_option_up.png")]


# --- cities ---------------------------------------------------------------------------------------

def level_popup():
    stars = [image("star%d" % i, "levelScene/star1.png", [334 + i * 36, 396]) for i in range(8)]
    return popup(
        "bound_level", [480, 340], [640, 460], "mapPanel/panel_level.png",
        image("bound1", "mapPanel/inset_city.png", [160, 318],
              image("img_city", "city/city_1000.png", [130, 135]),
              image("bound_name", "mapPanel/plate_name.png", [130, 28],
                    text("fnt_city_name", [120, 20], "Brackenford", scale=0.55, color=GOLD))),
        caption("fnt_difficulty", [460, 428], "DIFFICULTY"),
        *stars,
        image("bound3", "mapPanel/inset_text.png", [470, 275],
              text("city_desciption", [14, 190], "", scale=0.55, anchor=[0, 1], color=DARK)),
        caption("fnt_cost", [60, 145], "COST", scale=0.42),
        image("bound2", "mapPanel/plate_wide.png", [250, 145],
              caption("fnt_days", [40, 30], "DAYS", color=GOLD),
              digits("expend_time", [100, 30], "9"),
              image("img_coin", "public/icon_coin.png", [170, 30]),
              digits("expend_coin", [240, 30], "250")),
        caption("fnt_award", [60, 78], "REWARD", scale=0.42),
        image("bound_gain", "mapPanel/plate_wide.png", [250, 78],
              image("img_coin", "public/icon_coin.png", [32, 30]),
              digits("award_num_coin", [100, 30], "100"),
              image("img_diamond", "public/icon_diamond.png", [180, 30]),
              digits("award_num_diamond", [240, 30], "7")),
        panel("panel_type0", [440, 30], [200, 100],
              button("btn_battle_type0", "mapPanel/btn_attack.png", [100, 50], pressed="mapPanel/btn_attack_down.png"),
              enabled=False),
        panel("panel_type1", [440, 30], [200, 100],
              button("btn_battle_type1", "mapPanel/btn_attack.png", [100, 50], pressed="mapPanel/btn_attack_down.png"),
              enabled=False),
        button("btn_close", "levelScene/btn_close.png", [612, 432]),
        enabled=False,
    )


def city_info():
    """Slides in from the left edge; the map moves it."""
    return image(
        "msg_info", "mapPanel/panel_info.png", [-200, 330],
        button("btn_close", "levelScene/btn_close.png", [362, 268]),
        text("fnt_city_name", [200, 262], "Brackenford", scale=0.6, color=DARK),
        # Wrapped to 420 at full size: at 0.6 the longest text keeps above the tax row, centred.
        text("fnt_text", [74, 234], "", scale=0.6, anchor=[0, 1], color=DARK),
        caption("fnt_tax", [110, 42], "TAX", scale=0.45),
        image("img_coin", "public/icon_coin.png", [180, 42]),
        digits("num_money", [250, 42], "0", color=DARK),
        touchEnabled=True,
    )


# --- recruitment ------------------------------------------------------------------------------------

def site(index, picture_frame, name, fee, offers, locks):
    """A card 220 wide: the name above the picture, the fee on a plate scaled to the card's width
    under it, and on the cream plate at the bottom the heroes the site offers."""
    card = image("img_select%d" % index, picture_frame, [110, 220],
                 image("bound_contr", "mapPanel/plate_wide.png", [100, -40],
                       caption("fnt_days", [40, 30], "DAYS", color=GOLD),
                       digits("nums_day", [100, 30], "6"),
                       image("img_coin", "public/icon_coin.png", [170, 30]),
                       digits("nums_coin", [240, 30], str(fee)), scale=[0.7, 0.7]), scale=[1.0, 1.0])
    lock_images = [image("img_lock", "mapPanel/lock.png", [110, 230])]
    lock_images += [image(lock, "mapPanel/lock_band.png", [110, 160]) for lock in locks]
    return button("select_%d" % index, "mapPanel/site_card.png", [150 + index * 250, 200], card,
                  text("fnt_site", [110, 305], name, scale=0.5, color=CREAM),
                  text("fnt_offer", [110, 38], offers, scale=0.34, color=DARK), *lock_images)


def site_choice():
    return popup(
        "bound_employ0", [480, 340], [800, 440], "mapPanel/panel_sites.png",
        site(0, "employPage/e_school.png", "ACADEMY", 400, "Footmen and archers", ["img_lock1"]),
        site(1, "employPage/e_union.png", "UNION", 400, "Pikemen, then wizards", ["img_lock1"]),
        site(2, "employPage/e_tavern.png", "TAVERN", 600, "Assassins, paladins\nand zealots", ["img_lock2"]),
        button("btn_close", "levelScene/btn_close.png", [772, 412]),
        enabled=False,
    )


def offer_details():
    stars = [image("star%d" % i, "levelScene/star1.png", [44 + i * 38, 378]) for i in range(5)]
    return panel(
        "panel_employ", [240, 90], [580, 400],
        *stars,
        image("bound_hero", "mapPanel/inset_hero.png", [120, 225]),
        image("bound_contr", "mapPanel/inset_stats.png", [420, 290],
              image("Image_16", "preScene/icon_normal.png", [34, 140]),
              text("txt_attack", [130, 140], "NORMAL", scale=0.45, color=DARK),
              image("Image_17", "preScene/icon_leather.png", [34, 96]),
              text("txt_defense", [130, 96], "LEATHER", scale=0.45, color=DARK),
              caption("fnt_attack", [40, 54], "ATK"),
              digits("nums_attack_min", [120, 54], "0", scale=0.6, color=DARK),
              caption("fnt_to", [170, 54], "-"),
              digits("nums_attack_max", [220, 54], "0", scale=0.6, color=DARK),
              caption("fnt_life", [40, 18], "HP"),
              digits("nums_life", [150, 18], "0", scale=0.6, color=DARK)),
        image("bound_fnt", "mapPanel/inset_text.png", [420, 100],
              text("fnt_name", [110, 180], "", scale=0.5, color=DARK),
              # the quality's own colour, from pale grey to red, reads on a near-black plate only
              panel("panel_quality", [215, 168], [110, 24], background="solid", backgroundColor=[24, 16, 10],
                    backgroundOpacity=255),
              text("fnt_quality", [270, 180], "", scale=0.45),
              text("text_intr", [14, 158], "", scale=0.45, anchor=[0, 1], color=DARK)),
    )


def recruitment():
    tabs = [button("tab%d" % i, "employPage/tab_1.png", [130, 350 - i * 62],
                   # below the quality badge in the top right corner, clear of the star
                   text("fnt_tab%d" % i, [50, 19], "", scale=0.3, color=CREAM)) for i in range(5)]
    return popup(
        "bound_employ1", [480, 340], [860, 560], "mapPanel/panel_wide.png",
        image("bound_title", "employPage/e_school.png", [130, 470],
              # on the panel's cream the name reads in dark brown, its shadow in a darker one
              text("fnt_title1", [302, 118], "ACADEMY", scale=0.8, color=INK),
              text("fnt_title", [300, 121], "ACADEMY", scale=0.8, color=DARK, zOrder=1),
              image("img_coin", "public/icon_coin.png", [480, 120]),
              digits("num_coin", [550, 120], "3000", color=DARK),
              image("img_diamond", "public/icon_diamond.png", [620, 120]),
              digits("num_diamond", [670, 120], "30", color=DARK)),
        *tabs,
        offer_details(),
        panel("panel_message", [240, 90], [580, 400],
              text("fnt_msg", [290, 215], " You've recruited all units for now!", scale=0.55, color=DARK),
              visible=False),
        button("btn_recruit", "mapPanel/btn_recruit.png", [430, 50],
               image("img0", "public/icon_coin.png", [50, 38]),
               digits("nums_recruit", [120, 38], "0", color=INK),
               pressed="mapPanel/btn_recruit_down.png"),
        button("btn_search", "mapPanel/btn_search.png", [620, 50], enabled=False),
        button("btn_enlist", "mapPanel/btn_enlist.png", [780, 50], pressed="mapPanel/btn_enlist_down.png"),
        button("btn_close", "levelScene/btn_close.png", [832, 532]),
        enabled=False,
    )


# --- god tasks ----------------------------------------------------------------------------------------

GODS = [  # picture name and picture, its locks, shown at first
    ("img_god", "sence/god0.png", [], True, "MINOTAUR"),
    ("img_god1", "sence/god1.png", ["lock1", "lock_2"], False, "PROMETHEUS"),
    ("img_god2", "mapPanel/god_hades.png", ["lock2", "lock1"], False, "HADES"),
    ("img_god", "mapPanel/god_diana.png", ["lock1", "lock2"], False, "DIANA"),
]


def god(index):
    picture_name, picture, locks, shown, title = GODS[index]
    lock_images = [image(lock, "mapPanel/lock.png" if i == 0 else "mapPanel/lock_band.png", [95, 180 if i == 0 else 110])
                   for i, lock in enumerate(locks)]
    return button("god_%d" % index, "mapPanel/god_card.png", [120 + index * 207, 200],
                  image(picture_name, picture, [95, 190], scale=[0.7, 0.7], visible=shown),
                  *lock_images,
                  text("fnt_god", [95, 310 - 6], title, scale=0.42, color=CREAM),
                  text("fnt_task_%d" % index, [95, 50], "X0", scale=0.6, color=DARK))


def task_choice():
    return popup("bound_task1", [480, 340], [860, 440], "mapPanel/panel_gods.png",
                 *[god(i) for i in range(4)],
                 button("btn_close", "levelScene/btn_close.png", [832, 412]),
                 enabled=False)


def task_panel():
    tabs = [button("tab_%d" % n, "taskPage/tab%d_1.png" % n, [90, 470 - (n - 1) * 84],
                   pressed="taskPage/tab%d_1.png" % n,
                   disabled="taskPage/tab%d_%d.png" % (n, 1 if n == 1 else 3 if n == 2 else 2)) for n in range(1, 6)]
    stars = [image("task_star%d" % i, "levelScene/star1.png", [60 + i * 42, 262]) for i in range(8)]
    return popup(
        "bound_task2", [480, 340], [860, 560], "mapPanel/panel_wide.png",
        *tabs,
        image("bound_god", "mapPanel/inset_god.png", [290, 360], image("img_god", "sence/god0.png", [110, 135], scale=[0.8, 0.8])),
        button("btn_battle", "mapPanel/btn_attack.png", [290, 110], pressed="mapPanel/btn_attack_down.png"),
        image("bound_contr", "mapPanel/inset_task.png", [630, 340],
              # the longest title ("Bring Fire to the Renegade Knights") inside the inset
              text("fnt_task_title", [210, 304], "", scale=0.5, color=DARK),
              *stars,
              # wrapped to 550 at full size: at 0.66 the longest line keeps inside the inset
              text("fnt_controduce", [14, 236], "", scale=0.66, anchor=[0, 1], color=DARK),
              caption("fnt_days", [250, 30], "DAYS", scale=0.45),
              digits("task_expend_day", [340, 30], "0", color=DARK)),
        image("bound_award", "mapPanel/inset_award.png", [630, 110],
              image("img_coin", "public/icon_coin.png", [50, 40]),
              digits("task_coin_nums", [140, 40], "0", color=DARK),
              image("img_diamond", "public/icon_diamond.png", [250, 40]),
              digits("task_diamond_nums", [330, 40], "0", color=DARK)),
        button("btn_close", "levelScene/btn_close.png", [832, 532]),
        enabled=False,
    )


# --- talents --------------------------------------------------------------------------------------------

TALENTS = [("city0", "talentPage/city_0.png"), ("city1", "talentPage/city_1.png"),
           ("battle0", "talentPage/money_0.png"), ("battle1", "talentPage/money_1.png"),
           ("coin0", "talentPage/battle_0.png"), ("coin1", "talentPage/battle_1.png"),
           ("task0", "talentPage/task_0.png"), ("task1", "talentPage/task_1.png")]


def talent_panel():
    buttons = [button(name, "talentPage/btn0.png", [95 + (i % 2) * 190, 350 - (i // 2) * 100],
                      image("img_talent", picture, [55, 55]), bright=False)
               for i, (name, picture) in enumerate(TALENTS)]
    return popup(
        "bound_talent", [480, 340], [860, 560], "mapPanel/panel_wide.png",
        image("img_title", "mapPanel/plate_title.png", [430, 520],
              image("img_coin", "public/icon_coin.png", [60, 28]),
              digits("AtlasLabel_25", [140, 28], "3000"),
              image("img_diamond", "public/icon_diamond.png", [250, 28]),
              digits("AtlasLabel_26", [320, 28], "30")),
        button("btn_city", "mapPanel/btn_city.png", [100, 440]),
        button("btn_role", "mapPanel/btn_heroes.png", [100, 370]),
        image("bound_content", "mapPanel/inset_talents.png", [380, 255],
              scroll("scroll_city", [10, 10], [380, 410], *buttons),
              scroll("scroll_role_human", [10, 10], [380, 410], enabled=False),
              scroll("scroll_role_dark", [10, 10], [380, 410], enabled=False),
              scroll("scroll_role_nature", [10, 10], [380, 410], enabled=False)),
        image("bound_introduce", "mapPanel/inset_talent.png", [700, 255],
              image("sign_talent", "talentPage/city_0.png", [150, 360], scale=[1.3, 1.3]),
              text("BitmapLabel_3", [16, 300], "", scale=0.6, anchor=[0, 1], color=DARK),
              button("btn_unlock", "mapPanel/btn_unlock.png", [150, 52],
                     image("sign_money", "public/icon_coin.png", [50, 38]),
                     digits("num_talent", [120, 38], "0", color=INK),
                     pressed="mapPanel/btn_unlock_down.png")),
        button("btn_close", "levelScene/btn_close.png", [832, 532]),
        enabled=False,
    )


# --- heroes -------------------------------------------------------------------------------------------------

ROLE_TABS = ["all", "normal", "pierce", "magic"]


def role_panel():
    tabs = [button("tab_%s" % t, "rolePage/%s_1.png" % t, [90 + i * 118, 500]) for i, t in enumerate(ROLE_TABS)]
    lists = [scroll("scroll_%s" % t, [25, 60], [440, 380], enabled=False) for t in ROLE_TABS]
    return popup(
        "bound_role", [480, 340], [860, 560], "mapPanel/panel_wide.png",
        *tabs,
        image("img_lists", "mapPanel/inset_roles.png", [245, 250]),
        *lists,
        image("bound_role", "mapPanel/inset_hero.png", [600, 390],
              image("bound_name", "mapPanel/plate_name.png", [110, 24], text("fnt_name", [120, 20], "", scale=0.5, color=GOLD),
                    scale=[0.9, 0.9])),
        image("sign_quality", "preScene/q1.png", [760, 490]),
        image("sign_attack", "preScene/icon_normal.png", [745, 430]),
        image("sign_defense", "preScene/icon_leather.png", [800, 430]),
        caption("fnt_life", [745, 380], "HP"),
        digits("life_nums", [800, 380], "0", scale=0.6, color=DARK),
        # the caption and both numbers on one row, inside the panel's border
        caption("fnt_attack", [745, 336], "ATK"),
        digits("attack_min_nums", [782, 336], "0", scale=0.5, color=DARK),
        caption("fnt_to", [806, 336], "-"),
        digits("attack_max_nums", [830, 336], "0", scale=0.5, color=DARK),
        # wrapped to 350 at full size: at 0.52 the longest introduction ends above the relations
        text("txt", [500, 252], "", scale=0.52, anchor=[0, 1], color=DARK),
        image("bound_realiton", "mapPanel/inset_relation.png", [660, 50],
              image("sign0", "preScene/icon_pierce.png", [50, 30]),
              image("sign1", "preScene/icon_leather.png", [150, 30]),
              image("sign2", "preScene/icon_magic.png", [250, 30])),
        button("btn_close", "levelScene/btn_close.png", [832, 532]),
        enabled=False,
    )


def layout():
    root = panel(
        "mapScen", [0, 0], [960, 720],
        scroll("map", [0, 0], [960, 720], direction="both", innerSize=[2048, 1568], touchEnabled=True),
        top_bar(),
        *menu_buttons(),
        *option_buttons(),
        pause_button(),
        panel("panel_back", [0, 0], [960, 720], shade=150, touchEnabled=True, zOrder=1),
        *[dict(p, zOrder=2) for p in (level_popup(), city_info(), site_choice(), recruitment(), task_choice(),
                                        task_panel(), talent_panel(), role_panel())],
    )
    return scene("MapScene", root)
