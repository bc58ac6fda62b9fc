#pragma once

#include "engine/2d/TransitionEaseScene.h"
#include "engine/2d/TransitionScene.h"
#include "engine/armature/ArmatureAnimation.h"

namespace engine {
class ActionInterval;
class Armature;
class Sprite;
}

// The steps of the door sequence.
enum TRANSLIDER_STATUS {
    TRANSLIDER_STEP1 = 1,
    TRANSLIDER_STEP2 = 2,
    TRANSLIDER_STEP3 = 3,
    TRANSLIDER_STEP4 = 4,
};

// The doors before a battle: two halves slide in over the formation board, the dragon emblem
// animates where they meet, then the doors, each carrying its half of the emblem, slide out and
// reveal the battle, whose music starts when the doors are gone. The sequence's length comes
// from the emblem animation, not from the duration given.
class TransitionSlider : public engine::TransitionScene, public engine::TransitionEaseScene {
public:
    static constexpr float kCloseSeconds = 0.8f;
    static constexpr float kOpenSeconds = 1.0f;

    static TransitionSlider* create(float duration, engine::Scene* scene);

    virtual engine::ActionInterval* action();
    virtual void initScenes();
    engine::ActionInterval* easeActionWithAction(engine::ActionInterval* action) override;
    void onEnter() override;
    void onExit() override;

    void closeDoor();
    void openDoor();
    void setStatus(int status);
    void callBack();
    void dragonCallBack(engine::Armature* armature, engine::MovementEventType type, const std::string& movementName);

    engine::Sprite* getDoor(int side) const { return side == 0 ? m_pDoor0 : m_pDoor1; }
    engine::Sprite* getDragon(int piece) const { return m_pDragons[piece]; }
    engine::Armature* getMen() const { return m_pMen; }

protected:
    TransitionSlider() = default;
    void sceneOrder() override;

private:
    void playOrSkipTo(const char* movement, int nextStatus);
    // Whether the shut doors hide the whole screen. The board's and the battle's backdrops are
    // the doors' size, so it also tells whether the one on top hides the other whole.
    bool doorsCoverTheScreen() const;
    void hideScene(engine::Scene* scene) const;

    engine::Armature* m_pMen = nullptr;
    int m_nDoorWidth0 = 0;
    int m_nDoorWidth1 = 0;
    engine::Sprite* m_pDoor0 = nullptr;
    engine::Sprite* m_pDoor1 = nullptr;
    engine::Sprite* m_pDragons[4] = {};
};
