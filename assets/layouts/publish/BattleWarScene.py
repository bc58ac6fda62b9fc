"""The battle: the lights of decided lanes along the top (blue for lanes won on the left, red for
lanes lost on the right), the speed and skip buttons between them, the shade behind the result
panels, and the victory and defeat panels with their counters, animation places and OK buttons.
The battlefield picture and the lanes are drawn under this layer by the scene; apart from the two
controls nothing here is touchable until a result panel shows."""

from layout_build import button, digits, file, frame, image, panel, scene, widget, words

RESULT = "UI/battleResult.plist"
TIPS = "UI/battleWarScene.plist"
CONTROLS = "UI/battleControls.plist"
PANEL_W, PANEL_H = 640, 500
DARK = [70, 44, 24]  # the tips and notes on the panel's cream
FIRST_TIP = "      The best way to win is familiar \n  with balance of attack and defense"


def lights(name, colour, x, first, step):
    """Five lights, lit one by one from `first` as lanes are decided."""
    return panel(name, (x, 640), (280, 70),
                 [image("%s%d" % (colour, i), (first + step * i, 35),
                        frame("battleResult/light_%s.png" % colour, RESULT), visible=False) for i in range(5)])


def controls():
    """Speed, skip and pause, in the sky between the two rows of lights: above the top lane's units
    and the result panel. The scene shows skip once the fight has begun and hides all three on a
    result."""
    return [button("btn_speed", (380, 675), frame("battleControls/btn_speed1.png", CONTROLS),
                   pressedZoom=True, touchEnabled=True),
            button("btn_skip", (500, 675), frame("battleControls/btn_skip.png", CONTROLS),
                   frame("battleControls/btn_skip_down.png", CONTROLS), pressedZoom=True, touchEnabled=True,
                   visible=False),
            button("btn_pause", (610, 675), file("mapPanel/btn_recruit.png"), file("mapPanel/btn_recruit_down.png"),
                   [words("fnt_pause", (95, 37), "PAUSE", scale=[0.9, 0.9], color=[255, 244, 222])],
                   scale=[0.47, 0.47], touchEnabled=True)]


def counters():
    return [digits("hero_win", (250, 370)), digits("enemy_win", (440, 370))]


def ok_button():
    return button("btn_ok", (PANEL_W / 2, 60), frame("battleResult/btn_ok.png", RESULT),
                  frame("battleResult/btn_ok_down.png", RESULT), pressedZoom=True, touchEnabled=True)


def anim():
    # The title animation plays at the centre of this place, over the panel's top edge.
    return panel("anim", (220, 385), (200, 110))


def result_panel(name, picture, rows):
    return image(name, (480, 350), frame(picture, RESULT), [anim()] + counters() + rows + [ok_button()],
                 enabled=False, visible=False, touchEnabled=True)


def layout():
    victory = result_panel("vectory_bound", "battleResult/vectory_bound.png",
                           [digits("num_coin", (300, 270)),
                            # why the coins differ from the city's offer: the lanes won and their factor
                            words("fnt_lanes", (PANEL_W / 2, 228), "", scale=[0.42, 0.42], color=DARK),
                            digits("num_diamond", (300, 190))])
    defeat = result_panel("fail_bound", "battleResult/fail_bound.png",
                          [image("msg1", (PANEL_W / 2, 255), frame("battleWarScene/msg0.png", TIPS), visible=False),
                           words("fnt_fail", (PANEL_W / 2, 150), FIRST_TIP, scale=[0.7, 0.7], color=DARK)])
    root = widget("root", (0, 0), (960, 720), [
        lights("bule_panel", "blue", 20, 28, 56),
        lights("red_panel", "red", 660, 252, -56),
    ] + controls() + [
        panel("panel_back", (0, 0), (960, 720), background="solid", backgroundColor=[0, 0, 0],
              backgroundOpacity=140, visible=False, touchEnabled=True),
        panel("panel", (0, 0), (960, 720), [
            image("light", (480, 400), file("UI/light.png"), visible=False),
            victory,
            defeat,
        ]),
    ])
    return scene("BattleWarScene", root)
