#pragma once

#include "Classes/shell/MusicUtils.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class TextAtlas;
}

// One volume level in the map's options, beside the music or the sound switch: the level in
// percent between a step-down and a step-up button. A step stores and applies the new level at
// once; the switch beside it keeps its own meaning.
class VolumeRow {
public:
    // `row` holds "btn_volume_down", "num_volume" and "btn_volume_up".
    VolumeRow(engine::ui::Widget* row, MusicUtils::Volume kind);

    void refresh();

private:
    void onTouch(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    MusicUtils::Volume m_eKind;
    engine::ui::Widget* m_pBtnDown = nullptr;
    engine::ui::Widget* m_pBtnUp = nullptr;
    engine::ui::TextAtlas* m_pNumVolume = nullptr;
};
