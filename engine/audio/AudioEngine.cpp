/*
 * Passes sound requests on to one replaceable backend, after resolving asset names to full paths.
 * The single instance is made on first use or by `start`, and owns its backend, so `end` destroys
 * both together. Each request that names a sound goes through `locate` first, and the backend is
 * given only paths that were found. Volumes, effect ids and the list of missing files belong to
 * the instance and start over with a new one.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<AudioEngine> AudioEngine::s_instance;

AudioEngine* AudioEngine::getInstance()
{
    if (!s_instance) {
        s_instance.reset(new AudioEngine(createDefaultBackend()));
    }
    return s_instance.get();
}

// Takes ownership of the backend. Pointers obtained earlier from `getInstance()` are no longer
// valid after this call.
AudioEngine* AudioEngine::start(std::unique_ptr<AudioBackend> backend)
{
    end();  // the old backend releases the device before a new one may open it
    s_instance.reset(new AudioEngine(std::move(backend)));
    return s_instance.get();
}

void AudioEngine::end()
{
    s_instance.reset();
}

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend)
    : m_backend(std::move(backend))
{
}

std::unique_ptr<AudioBackend> AudioEngine::createDefaultBackend()
{
    // A null result from `open()` selects the silent backend, so the engine has a backend to call
    // even without a device.
    if (std::unique_ptr<SdlMixerBackend> mixer = SdlMixerBackend::open()) {
        return mixer;
    }
    return std::make_unique<SilentAudioBackend>();
}

void AudioEngine::preloadBackgroundMusic(const std::string& path)
{
    const std::string full = locate(path);
    if (!full.empty()) {
        m_backend->preloadMusic(full);
    }
}

void AudioEngine::preloadEffect(const std::string& path)
{
    const std::string full = locate(path);
    if (!full.empty()) {
        m_backend->preloadEffect(full);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    const std::string full = locate(path);
    if (full.empty()) {
        // The old music still stops: the caller asked for it to be replaced.
        m_backend->stopMusic();
        return;
    }
    m_backend->playMusic(full, loop);
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    // Clamped before the comparison, so asking for 1.5 when the volume is already 1 does not reach
    // the backend.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume != m_musicVolume) {
        m_musicVolume = volume;
        m_backend->setMusicVolume(volume);
    }
}

void AudioEngine::setEffectsVolume(float volume)
{
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume != m_effectsVolume) {
        m_effectsVolume = volume;
        m_backend->setEffectsVolume(volume);
    }
}

void AudioEngine::pauseBackgroundMusic()
{
    m_backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic()
{
    m_backend->resumeMusic();
}

void AudioEngine::stopBackgroundMusic()
{
    m_backend->stopMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    return m_backend->isMusicPlaying();
}

unsigned int AudioEngine::playEffect(const std::string& path)
{
    const std::string full = locate(path);
    // The path is tested first, so the backend is never asked to play an empty one.
    if (full.empty() || !m_backend->playEffect(full)) {
        return 0;
    }
    // Only effects that started use up a number; incrementing first makes the first id 1 and
    // leaves 0 to mean failure.
    return ++m_lastEffectId;
}

void AudioEngine::stopAllEffects()
{
    m_backend->stopAllEffects();
}

std::string AudioEngine::locate(const std::string& path)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // `insert` runs only for a path that was not found, and its `second` is true only the first
    // time, which limits the log to one line per name as the caller wrote it.
    if (full.empty() && m_reportedMissing.insert(path).second) {
        log("audio: missing sound file '%s'; it plays nothing", path.c_str());
    }
    return full;
}

} // namespace engine
