#pragma once

#include <memory>

#include "engine/base/Types.h"

namespace engine::ui {
class Button;
}
class VolumeRow;

// The map's option button and what it unfolds: the settings, home, music and sound, each switch
// showing what is stored, with its volume row. Folded, the four lie under the option button and
// take no touches.
class OptionsCluster {
public:
    OptionsCluster(engine::ui::Button* option, engine::ui::Button* settings, engine::ui::Button* home,
                   engine::ui::Button* music, engine::ui::Button* sound);
    ~OptionsCluster();

    // Takes the places the layout gives the four buttons (once the screen is fitted) as where
    // they unfold to, and folds them.
    void foldWhereLaidOut();

    bool isFolded() const { return m_bFolded; }
    void toggleFold();
    void toggleMusic();
    void toggleSound();
    void setTouchEnabled(bool enabled);
    engine::ui::Button* optionButton() const { return m_pOption; }

private:
    void showFoldPicture();
    void showSwitchPictures();

    engine::ui::Button* m_pOption;
    engine::ui::Button* m_pSettings;
    engine::ui::Button* m_pHome;
    engine::ui::Button* m_pMusic;
    engine::ui::Button* m_pSound;
    engine::Vec2 m_posOption, m_posSettings, m_posHome, m_posMusic, m_posSound;
    bool m_bFolded = true;
    std::unique_ptr<VolumeRow> m_pMusicVolume;
    std::unique_ptr<VolumeRow> m_pSoundVolume;
};
