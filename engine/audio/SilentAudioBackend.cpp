/*
 * Stands in for a real mixer by keeping two flags and two volumes, and by passing each command to
 * record(), which stores it only when recording is on. The state changes either way, so
 * isMusicPlaying() answers the same in both modes; that query itself is not recorded.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::preloadMusic(const std::string& path)
{
    record("preloadMusic", path);
}

void SilentAudioBackend::preloadEffect(const std::string& path)
{
    record("preloadEffect", path);
}

void SilentAudioBackend::playMusic(const std::string& path, bool loop)
{
    record("playMusic", path, loop);
    m_hasMusic = true;
    // A new piece starts unpaused even when the one before it was paused.
    m_paused = false;
}

void SilentAudioBackend::pauseMusic()
{
    record("pauseMusic");
    // Pausing with no music has no effect, so the paused flag is set only while there is a piece.
    m_paused = m_hasMusic;
}

void SilentAudioBackend::resumeMusic()
{
    record("resumeMusic");
    m_paused = false;
}

void SilentAudioBackend::stopMusic()
{
    record("stopMusic");
    m_hasMusic = false;
    m_paused = false;
}

bool SilentAudioBackend::isMusicPlaying() const
{
    // A silent piece that does not loop still "plays" until stopped: there is no clock to end it.
    return m_hasMusic && !m_paused;
}

bool SilentAudioBackend::playEffect(const std::string& path)
{
    record("playEffect", path);
    // No channels can run out here, so an effect counts as started.
    return true;
}

void SilentAudioBackend::stopAllEffects()
{
    record("stopAllEffects");
}

void SilentAudioBackend::setMusicVolume(float volume)
{
    record("setMusicVolume", {}, false, volume);
    m_musicVolume = volume;
}

void SilentAudioBackend::setEffectsVolume(float volume)
{
    record("setEffectsVolume", {}, false, volume);
    m_effectsVolume = volume;
}

void SilentAudioBackend::record(const char* what, const std::string& path, bool loop, float volume)
{
    if (m_recording) {
        m_calls.push_back({what, path, loop, volume});
    }
}

} // namespace engine
