/*
 * Slides four buttons between their laid-out places and the option button, and switches music and
 * sound, writing each choice to UserDefault. foldWhereLaidOut has to run before toggleFold, since
 * it records the places the unfolding moves to. m_bFolded changes as soon as a toggle begins,
 * while the option picture and the disabling of folded buttons follow when the slide is over. The
 * two switches live in GameConst: a toggle flips the flag there and the pictures are redrawn from
 * it.
 */
#include "Classes/map/OptionsCluster.h"

#include <utility>

#include "Classes/map/VolumeRow.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/state/GameConst.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Widget;

namespace {

// Used for the slide and for the delay before the option picture changes, so both end together.
constexpr float kOptionSeconds = 0.1f;

// Flushes at once, so the choice does not wait for some later save.
void store(const char* key, bool on)
{
    engine::UserDefault::getInstance()->setBoolForKey(key, on);
    engine::UserDefault::getInstance()->flush();
}

} // namespace

OptionsCluster::OptionsCluster(engine::ui::Button* option, engine::ui::Button* settings, engine::ui::Button* home,
                               engine::ui::Button* music, engine::ui::Button* sound)
    : m_pOption(option), m_pSettings(settings), m_pHome(home), m_pMusic(music), m_pSound(sound)
{
    m_pOption->loadTextures("mapScene/btn_option_up.png", "mapScene/btn_option_up.png", "",
                            engine::ui::TextureResType::PLIST);
    // Both switches show what is stored: a player who turned the sound off must see it off.
    showSwitchPictures();
    // Each volume row is looked up beneath its own switch, so it moves along when the switch
    // folds.
    m_pMusicVolume = std::make_unique<VolumeRow>(engine::ui::Helper::seekWidgetByPath(m_pMusic, MapUi::img_volume),
                                                 MusicUtils::Volume::Music);
    m_pSoundVolume = std::make_unique<VolumeRow>(engine::ui::Helper::seekWidgetByPath(m_pSound, MapUi::img_volume),
                                                 MusicUtils::Volume::Sound);
}

// Defined here because the header only declares VolumeRow, and unique_ptr needs the complete type
// to delete it.
OptionsCluster::~OptionsCluster() = default;

void OptionsCluster::foldWhereLaidOut()
{
    // Every place is read before a button is moved. Called while the four are already folded, this
    // would record the option button's place for all of them.
    m_posSettings = m_pSettings->getPosition();
    m_posHome = m_pHome->getPosition();
    m_posMusic = m_pMusic->getPosition();
    m_posSound = m_pSound->getPosition();
    m_posOption = m_pOption->getPosition();
    for (Widget* button : {static_cast<Widget*>(m_pSettings), static_cast<Widget*>(m_pHome), static_cast<Widget*>(m_pMusic),
                           static_cast<Widget*>(m_pSound)}) {
        button->setEnabled(false);
        button->setPosition(m_posOption);
    }
    m_bFolded = true;
}

void OptionsCluster::toggleFold()
{
    // The state before the tap decides the direction: folded buttons unfold.
    const bool unfold = m_bFolded;
    const std::pair<Widget*, engine::Vec2> buttons[] = {
        {m_pSettings, m_posSettings}, {m_pHome, m_posHome}, {m_pMusic, m_posMusic}, {m_pSound, m_posSound}};
    for (const auto& [button, place] : buttons) {
        // Two taps may come within 0.1 second. Without this, the sequence left over from folding
        // would still run and disable a button that has just been unfolded.
        button->stopAllActions();
        if (unfold) {
            // Unfolding enables the button before it moves; folding disables it only once it has
            // arrived.
            button->setEnabled(true);
            button->runAction(engine::MoveTo::create(kOptionSeconds, place));
        } else {
            // A structured binding cannot portably be captured by a lambda, and the callback runs
            // after the loop has ended, so it holds its own copy of the pointer.
            Widget* folded = button;
            button->runAction(engine::Sequence::create(engine::MoveTo::create(kOptionSeconds, m_posOption),
                                                       engine::CallFunc::create([folded] { folded->setEnabled(false); })));
        }
    }
    m_bFolded = !unfold;
    // The callback reads m_bFolded when the delay ends, not when the tap came, so after two quick
    // taps both callbacks show the final state.
    m_pOption->runAction(engine::Sequence::create(engine::DelayTime::create(kOptionSeconds),
                                                  engine::CallFunc::create([this] { showFoldPicture(); })));
}

void OptionsCluster::showFoldPicture()
{
    const char* picture = m_bFolded ? "mapScene/btn_option_up.png" : "mapScene/btn_option_down.png";
    m_pOption->loadTextures(picture, picture, "", engine::ui::TextureResType::PLIST);
}

void OptionsCluster::showSwitchPictures()
{
    GameConst* state = GameConst::shareConst();
    m_pMusic->loadTextureNormal(state->m_bMusic ? "mapScene/btn_music_open.png" : "mapScene/btn_music_close.png",
                                engine::ui::TextureResType::PLIST);
    m_pSound->loadTextureNormal(state->m_bSound ? "mapScene/btn_sound_open.png" : "mapScene/btn_sound_close.png",
                                engine::ui::TextureResType::PLIST);
}

void OptionsCluster::toggleMusic()
{
    GameConst* state = GameConst::shareConst();
    // Flipped first: the picture, the stored value and the choice between playing and stopping all
    // read the new flag.
    state->m_bMusic = !state->m_bMusic;
    showSwitchPictures();
    store("music", state->m_bMusic);
    if (state->m_bMusic) {
        MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kMapScene);
    } else {
        MusicUtils::shareMusicUtil()->stopMusic();
    }
}

void OptionsCluster::toggleSound()
{
    GameConst* state = GameConst::shareConst();
    // Unlike the music, nothing is started or stopped here; the new flag is shown and stored.
    state->m_bSound = !state->m_bSound;
    showSwitchPictures();
    store("sound", state->m_bSound);
}

void OptionsCluster::setTouchEnabled(bool enabled)
{
    for (Widget* button : {static_cast<Widget*>(m_pOption), static_cast<Widget*>(m_pSettings), static_cast<Widget*>(m_pMusic),
                           static_cast<Widget*>(m_pSound), static_cast<Widget*>(m_pHome)}) {
        // Changes only the touch flag. The enabled state set by folding and m_bFolded stay as they
        // are.
        button->setTouchEnabled(enabled);
    }
}
