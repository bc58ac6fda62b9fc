"""The settings panel, a layout of its own so that any scene can lay it over itself (the menu, the
map's options, a pause panel): the window, the volumes, the battle speed, the renderer, the keys,
and a new campaign with the restore of the last one, each asked again on a confirmation.

Positions are in the 960 x 720 design, y up, each relative to its parent's bottom-left corner.
The volume rows carry the names of the map's own (VolumeRow finds them by those)."""

from layout_widgets import button, digits, image, panel, popup, scene, text

DARK = [70, 44, 24]
NIGHT = [12, 8, 4]  # on the buttons' middle blue and green only nearly black reaches 4.5 : 1

ROW_TOP = 430
ROW_STEP = 58
LABEL_X = 60
KEYS_X = 500  # the keys are wrapped to the room from here to the panel's right margin (SettingsPanel.cpp)
CONTROL_X = 330  # clear of the new campaign button beside the last row
VALUE_SCALE = 0.45  # as large as the rows' names



def row_y(index):
    return ROW_TOP - index * ROW_STEP


def label(name, index, value):
    return text(name, [LABEL_X, row_y(index)], value, scale=0.45, anchor=[0, 0.5], color=DARK)


CHOOSER_WIDTH = 200  # the longest value, "1920 x 1080", fits between its arrows at VALUE_SCALE


def chooser(name, index, value):
    """A button that steps through the choices of its row, showing the one in use."""
    return button(name, "mapPanel/btn_chooser.png", [CONTROL_X, row_y(index)],
                  text("fnt_value", [CHOOSER_WIDTH / 2, 30], value, scale=VALUE_SCALE, color=NIGHT), pressedZoom=True)


def volume_row(name, index):
    return image(name, "mapScene/volume_plate.png", [CONTROL_X, row_y(index)],
                 button("btn_volume_down", "mapScene/btn_volume_down.png", [24, 22]),
                 digits("num_volume", [75, 22], "100", scale=0.55),
                 button("btn_volume_up", "mapScene/btn_volume_up.png", [126, 22]))


def word_button(name, position, words, scale=0.45):
    return button(name, "mapPanel/btn_unlock.png", position, text("fnt_words", [95, 38], words, scale=scale, color=NIGHT),
                  pressed="mapPanel/btn_unlock_down.png")


def confirmation():
    """Asked before a new campaign or a restore; the panel writes the question."""
    return panel(
        "panel_confirm", [0, 0], [860, 560],
        image("img_confirm", "mapPanel/panel_info.png", [430, 280],
              text("fnt_question", [200, 200], "", scale=0.42, color=DARK),
              word_button("btn_yes", [105, 60], "YES"),
              word_button("btn_no", [295, 60], "NO")),
        shade=120, touchEnabled=True, enabled=False, zOrder=3)


def layout():
    bound = popup(
        "bound_settings", [480, 360], [860, 560], "mapPanel/panel_wide.png",
        text("fnt_title", [430, 512], "SETTINGS", scale=0.7, color=DARK),
        label("fnt_fullscreen", 0, "FULL SCREEN"), chooser("btn_fullscreen", 0, "OFF"),
        label("fnt_window_size", 1, "WINDOW SIZE"), chooser("btn_window_size", 1, "960 x 720"),
        label("fnt_music_volume", 2, "MUSIC"), volume_row("img_music_volume", 2),
        label("fnt_sound_volume", 3, "EFFECTS"), volume_row("img_sound_volume", 3),
        label("fnt_battle_speed", 4, "BATTLE SPEED"), chooser("btn_battle_speed", 4, "X1"),
        label("fnt_renderer", 5, "RENDERER"), chooser("btn_renderer", 5, "AUTO"),
        text("fnt_renderer_note", [LABEL_X, row_y(5) - 30], "", scale=0.32, anchor=[0, 0.5], color=DARK),
        text("fnt_keys_title", [640, ROW_TOP], "KEYS", scale=0.5, color=DARK),
        text("fnt_keys", [KEYS_X, ROW_TOP - 30], "", scale=0.36, anchor=[0, 1], color=DARK),
        word_button("btn_new_campaign", [540, 110], "NEW CAMPAIGN", scale=0.4),
        word_button("btn_restore", [740, 110], "RESTORE", scale=0.4),
        text("fnt_restore_date", [740, 62], "", scale=0.32, color=DARK),
        button("btn_close", "levelScene/btn_close.png", [832, 532]),
        confirmation(),
        enabled=False,
    )
    return scene("SettingsPanel", panel("panel_settings", [0, 0], [960, 720], bound, shade=150, touchEnabled=True,
                                        enabled=False))
