#pragma once

#include <string>

#include "engine/base/Ref.h"

// The game's only door to the audio engine: preloads every piece of music and every effect the
// game plays, and plays them subject to the player's music and sound switches.
class MusicUtils : public engine::Ref {
public:
    static MusicUtils* shareMusicUtil();
    // Ends the instance (and with it the audio engine); the next shareMusicUtil() makes a new one.
    static void destroyInstance();
    ~MusicUtils() override;

    void loadRes();
    void playMusic(const std::string& path);
    void playSound(const std::string& path);
    // Ignores the switches: leaving a scene must silence it whatever the player chose.
    void stopMusic();

private:
    MusicUtils() = default;
};
