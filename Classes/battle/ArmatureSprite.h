#pragma once

#include <string>

#include "engine/2d/Animation.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"

// The movement a unit shows; the values are stored as int.
enum PLAYER_ANIM {
    ANIM_LOAD1 = 0,
    ANIM_LOAD2 = 1,
    ANIM_LOAD3 = 2,
    ANIM_ATTACK1 = 3,
    ANIM_ATTACK2 = 4,
    ANIM_RUN = 5,
    ANIM_DEATH = 6,
    ANIM_JUMP = 7,
};

// A hero's skeletal animation with its shadow and the smoke puff of a hit. It runs the idle
// choice and the aiming cycle by itself: "load3" for the delay, then one "attack1", then
// "load3" again. Also shown alone as the display of an idle hero.
//
// A unit that takes damage flashes: its figure (not its shadow or the smoke) is tinted for
// kHitFlashFrames drawn frames at one step a frame. The flash only colours the figure; it draws
// no random number and changes no timing.
class ArmatureSprite : public engine::Node {
public:
    static constexpr int kHitFlashFrames = 6;
    static constexpr engine::Color3B kHitFlashColor{255, 185, 175};

    static ArmatureSprite* create(const char* name);
    bool init(const char* name);
    ArmatureSprite();
    ~ArmatureSprite() override;

    void setStatus(PLAYER_ANIM anim);
    PLAYER_ANIM getStatus() const { return m_eAnim; }
    virtual void setDelayTime(int frames) { m_nDelayTime = frames; }
    virtual void playYan();
    virtual void stopYan();
    void setSacle(float scale);
    // Starts the flash again from its first frame, also when one is showing.
    void flashHit();
    bool isFlashing() const { return m_nFlashFrames > 0; }

    engine::Armature* getArmature() const { return m_pArmature; }
    engine::Sprite* getYanSprite() const { return m_pYanSprite; }
    engine::Sprite* getShadow() const { return m_pShadow; }

    void update(float dt) override;

    // True when a fresh draw v = int(r * 99) is at least n.
    static bool getRandomByNums(int n);

private:
    void onMovementEvent(engine::MovementEventType type, const std::string& movementId);
    void playMovement(const char* movement, int tweenEasing = engine::kTweenEasingFromFile);
    void chooseIdle();
    void countAimingFrame();
    void fadeHitFlash();
    void keepShadowUnderFigure();

    engine::Armature* m_pArmature = nullptr;          // child
    engine::ArmatureAnimation* m_pAnimation = nullptr;  // owned by the armature
    int m_nDelayTime = 0;
    engine::Sprite* m_pYanSprite = nullptr;  // child
    engine::Sprite* m_pShadow = nullptr;     // child
    engine::RefPtr<engine::Animation> m_pYanAction;
    int m_nDelayCount = 0;
    PLAYER_ANIM m_eAnim = ANIM_LOAD1;
    int m_nFlashFrames = 0;
};
