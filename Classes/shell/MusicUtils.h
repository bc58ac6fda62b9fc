#pragma once

#include <string>

#include "engine/base/Ref.h"

// The game's only door to the audio engine: preloads every piece of music and every effect the
// game plays, and plays them subject to the player's music and sound switches, at the player's
// volume levels. A switch that is off keeps its kind silent whatever its level.
class MusicUtils : public engine::Ref {
public:
    enum class Volume { Music, Sound };
    static constexpr int kVolumeStep = 10;  // percent
    static constexpr int kFullVolume = 100;
    static MusicUtils* shareMusicUtil();
    // Ends the instance (and with it the audio engine); the next shareMusicUtil() makes a new one.
    static void destroyInstance();
    ~MusicUtils() override;

    void loadRes();
    void playMusic(const std::string& path);
    void playSound(const std::string& path);
    // Ignores the switches: leaving a scene must silence it whatever the player chose.
    void stopMusic();

    // The level in percent, a multiple of kVolumeStep from 0 to kFullVolume, as stored in the
    // settings store (full until the player changes it; a stored value out of steps reads as the
    // nearest step).
    int getVolume(Volume kind) const;
    // Stores the level (brought to the nearest step within bounds) at once and applies it.
    void setVolume(Volume kind, int percent);

private:
    MusicUtils() = default;
    static int toStep(int percent);
    void applyVolumes() const;
};
