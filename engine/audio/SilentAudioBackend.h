#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace engine {

// Plays nothing and records every call, in order: the backend of tests, which read what the game
// asked to hear, and (not recording) of headless runs, where a record would only grow as long as
// the game runs.
class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(bool recording = true) : m_recording(recording) {}

    struct Call {
        std::string what;  // "preloadMusic", "playMusic", "pauseMusic", ... as the methods are named
        std::string path;  // empty for calls without a path
        bool loop = false;  // playMusic only
        float volume = 0.0f;  // setMusicVolume and setEffectsVolume only

        bool operator==(const Call& other) const = default;
    };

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

    const std::vector<Call>& calls() const { return m_calls; }
    // The loudness last set (1 until one is).
    float getMusicVolume() const { return m_musicVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }
    void clearCalls() { m_calls.clear(); }

private:
    void record(const char* what, const std::string& path = {}, bool loop = false, float volume = 0.0f);

    std::vector<Call> m_calls;
    bool m_recording;
    bool m_hasMusic = false;
    bool m_paused = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
};

} // namespace engine
