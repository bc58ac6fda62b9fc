#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Scene;
class Sprite;
}

// The short stop before the campaign map: it builds the map's user interface, hands it to the
// player state for the map to take, shows the loading picture for 1 s and fades to the map.
class LoadingScene : public engine::Layer {
public:
    static constexpr float kShowSeconds = 1.0f;

    static engine::Scene* scene();
    static LoadingScene* create();
    bool init() override;

    void initMapScneUI();
    void loadingCallBack();
    void onEnter() override;

    engine::Sprite* getLoadingSprite() const { return m_pLoading; }

private:
    engine::Sprite* m_pLoading = nullptr;
};
