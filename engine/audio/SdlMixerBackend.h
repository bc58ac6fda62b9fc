#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <set>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Music and effects through SDL_mixer. Every piece stays loaded once used, so replaying music
// or an effect never reads the file again.
class SdlMixerBackend : public AudioBackend {
public:
    // Opens the audio device; null (after a log line saying why) when there is none.
    static std::unique_ptr<SdlMixerBackend> open();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void preloadMusic(const std::string& path) override;
    void preloadEffect(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    bool playEffect(const std::string& path) override;
    void stopAllEffects() override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

private:
    SdlMixerBackend() = default;

    Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);
    // Logs the first failure to decode `path`; later failures stay quiet.
    void reportUndecodable(const std::string& path);

    std::map<std::string, Mix_Music*> m_music;
    std::map<std::string, Mix_Chunk*> m_effects;
    std::set<std::string> m_undecodable;
};

} // namespace engine
