#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

// Preloads pictures, sprite sheets, skeletal animations, frame animations and sounds into the
// engine's caches, one step per call so that the menu can fill its progress bar between steps.
class AssetLoader : public engine::Ref {
public:
    static AssetLoader* getInstance();
    // Forgets the instance so that the next getInstance() starts again from step 0.
    static void destroyInstance();

    // Runs the next step and returns the percentage reached (100 = finished).
    int loadResSync();
    int getLoadStep() const { return m_nLoadStep; }

    void LoadAnimation();
    void LoadAnim();
    void loadAnimHuman();
    void loadAnimSecret();
    void loadBg();
    void loadMapCity();

private:
    AssetLoader() = default;
    static std::vector<std::string> humanAnimations();
    static std::vector<std::string> secretAnimations();

    int m_nLoadStep = 0;
};
