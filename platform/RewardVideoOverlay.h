#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Scene;
namespace ui {
class LoadingBar;
}
}

// What the desktop host shows while a reward "video" plays: a shade over the running scene, a
// messenger's chest bobbing in a ring of light and a bar that fills as the video runs. It takes
// every touch and the back key, so the scene under it waits, as it would under a phone's video.
class RewardVideoOverlay : public engine::Layer {
public:
    static constexpr const char* kName = "host_video";
    static constexpr int kZOrder = 100000;

    static RewardVideoOverlay* create();
    bool init() override;

    // Puts the overlay over `scene`; null when the pictures are missing (the video still counts).
    static RewardVideoOverlay* showOver(engine::Scene* scene);
    // 0 at the start of the video, 1 at its end.
    void setProgress(float fraction);
    int getBarPercent() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyBackClicked() override;

private:
    bool addChest(float centreX, float centreY);
    bool addBar(float centreX, float y);

    engine::ui::LoadingBar* m_pBar = nullptr;
};
