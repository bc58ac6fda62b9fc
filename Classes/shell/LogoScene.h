#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Scene;
class Sprite;
}

// The first scene: two logos on white, one after the other, about 5.5 s in all.
class LogoScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static LogoScene* create();
    bool init() override;

    void playAnim0();
    // Logo 0 has faded out: logo 1 takes its place.
    void callBackLogo0();
    // Logo 1 has faded out: the menu fades in.
    void callBackLogo1();

    engine::Sprite* getLogo0() const { return m_pLogo0; }
    engine::Sprite* getLogo1() const { return m_pLogo1; }

private:
    engine::Sprite* m_pLogo0 = nullptr;
    engine::Sprite* m_pLogo1 = nullptr;
};
