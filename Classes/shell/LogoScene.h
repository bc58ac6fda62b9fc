#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Scene;
class Sprite;
}

// The first scene: two logos on white, one after the other, about 5.5 s in all. They wait for
// nothing but their time, so a click, Space, Enter or the back key goes on to the menu at once.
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
    // The player has seen enough: the logos stop and the menu fades in.
    void skip();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyBackClicked() override;
    bool onKeyPressed(engine::KeyCode key) override;

    engine::Sprite* getLogo0() const { return m_pLogo0; }
    engine::Sprite* getLogo1() const { return m_pLogo1; }

private:
    engine::Sprite* m_pLogo0 = nullptr;
    engine::Sprite* m_pLogo1 = nullptr;
};
