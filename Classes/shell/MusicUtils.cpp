/*
 * Plays music and effects through the audio engine, subject to the player's on/off switches in
 * GameConst and to two volume levels kept in the user defaults. Levels are rounded to fixed steps
 * both when stored and when read, and they are passed to the engine before each playback and after
 * each change. One shared instance does all this, and destroying it shuts the audio engine down as
 * well.
 */
#include "Classes/shell/MusicUtils.h"

#include <algorithm>

#include "Classes/state/GameConst.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

MusicUtils* s_pInstance = nullptr;

// The keys under which the levels are saved. A renamed key would no longer find the player's
// level, and the volume would fall back to full.
const char* volumeKey(MusicUtils::Volume kind)
{
    return kind == MusicUtils::Volume::Music ? "music_volume" : "sound_volume";
}

const char* const kMusicFiles[] = {
    "Music/pre_battle.mp3",
    "Music/start_battle.mp3",
    "Music/map_scene.mp3",
    "Music/menu_scene.mp3",
};

const char* const kEffectFiles[] = {
    "Sound/lose_battle.mp3",   "Sound/win_battle.mp3",   "Sound/attack_archer.mp3", "Sound/attack_solider.mp3",
    "Sound/attack_wizard.mp3", "Sound/btn_touch.mp3",    "Sound/pop_touch.mp3",     "Sound/lose_line.mp3",
    "Sound/win_line.mp3",      "Sound/put_hero.mp3",     "Sound/touch_hero.mp3",    "Sound/sort_hero.mp3",
    "Sound/btn_start.mp3",     "Sound/coin_appear.mp3",  "Sound/select_task.mp3",   "Sound/close_btn.mp3",
    "Sound/touch_city.mp3",    "Sound/btn_employ4.mp3",  "Sound/touch_none.mp3",    "Sound/sword.mp3",
    "Sound/open_door.mp3",     "Sound/close_door.mp3",   "Sound/dragon_door.mp3",   "Sound/btn_tab.mp3",
    "Sound/btn_talent.mp3",    "Sound/btn_employ.mp3",   "Sound/btn_level.mp3",     "Sound/unlock_city.mp3",
    "Sound/select_camp.mp3",   "Sound/skip_month.mp3",   "Sound/back_hero.mp3",
};

} // namespace

// Creates the instance when there is none, so a call after destroyInstance() starts a new one.
MusicUtils* MusicUtils::shareMusicUtil()
{
    if (!s_pInstance) {
        s_pInstance = new MusicUtils();
    }
    return s_pInstance;
}

void MusicUtils::destroyInstance()
{
    if (s_pInstance) {
        s_pInstance->release();
        s_pInstance = nullptr;
    }
}

MusicUtils::~MusicUtils()
{
    // Ends the engine for the whole program, not just for this object, so the instance should go
    // only when no more sound is needed.
    engine::AudioEngine::end();
    engine::log("~MusicUtils()");
}

void MusicUtils::loadRes()
{
    auto* audio = engine::AudioEngine::getInstance();
    for (const char* path : kMusicFiles) {
        audio->preloadBackgroundMusic(path);
    }
    for (const char* path : kEffectFiles) {
        audio->preloadEffect(path);
    }
}

void MusicUtils::playMusic(const std::string& path)
{
    // With music switched off this returns before the stop below, so a track already playing goes
    // on; silencing it takes stopMusic().
    if (!GameConst::shareConst()->m_bMusic) {
        return;
    }
    applyVolumes();
    auto* audio = engine::AudioEngine::getInstance();
    // The old track is stopped before the new one starts; the true below makes the new one loop.
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic(path, true);
}

void MusicUtils::playSound(const std::string& path)
{
    if (GameConst::shareConst()->m_bSound) {
        applyVolumes();
        engine::AudioEngine::getInstance()->playEffect(path);
    }
}

void MusicUtils::stopMusic()
{
    auto* audio = engine::AudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->stopAllEffects();
}

int MusicUtils::toStep(int percent)
{
    const int bounded = std::clamp(percent, 0, kFullVolume);
    // Rounds to the nearest step, halves upward. If the step were 10, 44 would give (44 + 5) / 10
    // * 10 = 40 and 45 would give 50. Clamping first keeps negative input out of the integer
    // division, which rounds toward zero.
    return (bounded + kVolumeStep / 2) / kVolumeStep * kVolumeStep;
}

int MusicUtils::getVolume(Volume kind) const
{
    // Rounded on reading too, so a stored value that lies between steps or out of range still
    // gives a valid level. With nothing stored, the level is full.
    return toStep(engine::UserDefault::getInstance()->getIntegerForKey(volumeKey(kind), kFullVolume));
}

void MusicUtils::setVolume(Volume kind, int percent)
{
    // Has to come before applyVolumes(), which reads the levels back from the store and would
    // otherwise pass on the old one.
    engine::UserDefault::getInstance()->setIntegerForKey(volumeKey(kind), toStep(percent));
    engine::UserDefault::getInstance()->flush();
    applyVolumes();
}

// Read from the store each time, so the levels follow it whoever wrote it; the engine passes on
// changes only.
void MusicUtils::applyVolumes() const
{
    auto* audio = engine::AudioEngine::getInstance();
    // The cast comes before the division; in whole numbers every level below full would become 0.
    // The engine gets a value from 0 to 1.
    audio->setBackgroundMusicVolume(static_cast<float>(getVolume(Volume::Music)) / kFullVolume);
    audio->setEffectsVolume(static_cast<float>(getVolume(Volume::Sound)) / kFullVolume);
}
