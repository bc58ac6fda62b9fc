/*
 * Plays music and effects through the audio engine, each kind gated by its own switch in
 * GameConst. The volume levels live in the user defaults and not in the object: every play and
 * every volume change reads them back through getVolume() and hands them to the engine as
 * fractions. One instance, made on first request, serves all callers, and destroying it ends the
 * audio engine as well.
 */
#include "Classes/shell/MusicUtils.h"

#include <algorithm>

#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

MusicUtils* s_pInstance = nullptr;

const char* volumeKey(MusicUtils::Volume kind)
{
    return kind == MusicUtils::Volume::Music ? "music_volume" : "sound_volume";
}

const char* const kMusicFiles[] = {
    MusicPaths::kPreBattle,
    MusicPaths::kStartBattle,
    MusicPaths::kMapScene,
    MusicPaths::kMenuScene,
};

const char* const kEffectFiles[] = {
    SoundPaths::kLoseBattle,   SoundPaths::kWinBattle,   SoundPaths::kAttackArcher, SoundPaths::kAttackSolider,
    SoundPaths::kAttackWizard, SoundPaths::kBtnTouch,    SoundPaths::kPopTouch,     SoundPaths::kLoseLine,
    SoundPaths::kWinLine,      SoundPaths::kPutHero,     SoundPaths::kTouchHero,    SoundPaths::kSortHero,
    SoundPaths::kBtnStart,     SoundPaths::kCoinAppear,  SoundPaths::kSelectTask,   SoundPaths::kCloseBtn,
    SoundPaths::kTouchCity,    SoundPaths::kBtnEmploy4,  SoundPaths::kTouchNone,    SoundPaths::kSword,
    SoundPaths::kOpenDoor,     SoundPaths::kCloseDoor,   SoundPaths::kDragonDoor,   SoundPaths::kBtnTab,
    SoundPaths::kBtnTalent,    SoundPaths::kBtnEmploy,   SoundPaths::kBtnLevel,     SoundPaths::kUnlockCity,
    SoundPaths::kSelectCamp,   SoundPaths::kSkipMonth,   SoundPaths::kBackHero,
};

} // namespace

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
    engine::AudioEngine::end();
    engine::trace("~MusicUtils()");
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
    // This return comes before the stop below, so with the music switch off the call leaves the
    // audio engine as it is.
    if (!GameConst::shareConst()->m_bMusic) {
        return;
    }
    applyVolumes();
    auto* audio = engine::AudioEngine::getInstance();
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
    // Clamping first keeps the result in bounds, and adding half a step turns the integer division
    // into rounding to the nearest step, ties upwards: 44 gives 49 / 10 = 4, so 40; 45 gives 50;
    // 130 is cut to 100 and stays 100.
    const int bounded = std::clamp(percent, 0, kFullVolume);
    return (bounded + kVolumeStep / 2) / kVolumeStep * kVolumeStep;
}

int MusicUtils::getVolume(Volume kind) const
{
    return toStep(engine::UserDefault::getInstance()->getIntegerForKey(volumeKey(kind), kFullVolume));
}

void MusicUtils::setVolume(Volume kind, int percent)
{
    // The store is written before applyVolumes() runs, since that takes the levels from the store
    // and from nowhere else.
    engine::UserDefault::getInstance()->setIntegerForKey(volumeKey(kind), toStep(percent));
    engine::UserDefault::getInstance()->flush();
    applyVolumes();
}

// Read from the store each time, so the levels follow it whoever wrote it; the engine passes on
// changes only.
void MusicUtils::applyVolumes() const
{
    auto* audio = engine::AudioEngine::getInstance();
    // The cast comes before the division: in integers every level below 100 would become 0, while
    // 70 has to reach the engine as 0.7.
    audio->setBackgroundMusicVolume(static_cast<float>(getVolume(Volume::Music)) / kFullVolume);
    audio->setEffectsVolume(static_cast<float>(getVolume(Volume::Sound)) / kFullVolume);
}
