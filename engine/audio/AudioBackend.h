#pragma once

#include <string>

namespace engine {

// What the audio engine asks of a sound system. Paths are full paths of existing files; the
// engine has already resolved them and reported missing ones.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // Replaces the current music; the data of every piece stays loaded until the backend goes.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    // True when the effect started.
    virtual bool playEffect(const std::string& path) = 0;
    virtual void stopAllEffects() = 0;
    // Loudness from 0 (silent) to 1 (as recorded): of the music, and of every effect, playing or
    // still to come.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
