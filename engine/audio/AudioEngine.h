#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <set>
#include <string>

namespace engine {

// The game's audio: one background music that loops and any number of short effects. Sound
// files are named as assets ("Music/menu_scene.mp3") and found through the search paths; a
// missing one is logged the first time it is asked for and then plays nothing, quietly.
class AudioEngine {
public:
    // Created on first use with the SDL_mixer backend, or silently when no device opens.
    static AudioEngine* getInstance();
    // Starts the engine on a given backend, ending the one running: headless runs and tests start
    // it on a SilentAudioBackend before anything plays, so no device is ever opened.
    static AudioEngine* start(std::unique_ptr<AudioBackend> backend);
    // Stops every sound and frees all sound data and the device; the next getInstance() starts
    // afresh.
    static void end();

    void preloadBackgroundMusic(const std::string& path);
    void preloadEffect(const std::string& path);
    // Stops the current music (keeping its data) and plays `path`.
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // An id for the effect started, counting from 1; 0 when nothing plays.
    unsigned int playEffect(const std::string& path);
    void stopAllEffects();
    // Loudness from 0 (silent) to 1 (as recorded, the start), kept within those bounds; the
    // backend hears of a change only.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

private:
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    static std::unique_ptr<AudioBackend> createDefaultBackend();

    // The full path of the sound, or "" (logged once per path) when there is no such file.
    std::string locate(const std::string& path);

    std::unique_ptr<AudioBackend> m_backend;
    std::set<std::string> m_reportedMissing;
    unsigned int m_lastEffectId = 0;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;

    static std::unique_ptr<AudioEngine> s_instance;
};

} // namespace engine
