/*
 * Ties two step buttons and a number to one volume of the shared MusicUtils. The row keeps no
 * level itself: a step reads the current one, stores the new one and then refreshes the number
 * from what was stored.
 */
#include "Classes/map/VolumeRow.h"
#include "Classes/shell/SoundPaths.h"

#include <string>

#include "engine/ui/Helper.h"
#include "engine/ui/TextAtlas.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Helper;
using engine::ui::TouchEventType;
using engine::ui::Widget;

VolumeRow::VolumeRow(Widget* row, MusicUtils::Volume kind)
    : m_eKind(kind)
{
    m_pBtnDown = Helper::seekWidgetByPath(row, MapUi::btn_volume_down);
    m_pBtnUp = Helper::seekWidgetByPath(row, MapUi::btn_volume_up);
    m_pNumVolume = Helper::seekWidgetByPath<engine::ui::TextAtlas>(row, MapUi::num_volume);
    for (Widget* button : {m_pBtnDown, m_pBtnUp}) {
        // The listener captures this, so the row must not move or go away while its buttons can
        // still be touched.
        button->addTouchEventListener([this](Widget* sender, TouchEventType type) { onTouch(sender, type); });
    }
    refresh();
}

void VolumeRow::refresh()
{
    m_pNumVolume->setString(std::to_string(MusicUtils::shareMusicUtil()->getVolume(m_eKind)));
}

// The touch sound comes after the step, so a sound step is heard at its new level.
void VolumeRow::onTouch(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    MusicUtils* audio = MusicUtils::shareMusicUtil();
    // Any sender other than the up button counts as a step down.
    const int step = sender == m_pBtnUp ? MusicUtils::kVolumeStep : -MusicUtils::kVolumeStep;
    audio->setVolume(m_eKind, audio->getVolume(m_eKind) + step);
    refresh();
    audio->playSound(SoundPaths::kBtnTouch);
}
