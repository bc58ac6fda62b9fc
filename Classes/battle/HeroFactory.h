#pragma once

#include "Classes/battle/ArmatureSprite.h"
#include "Classes/heroes/HeroDate.h"
#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"

class MagicArrow;

enum PLAYER_STATUS {
    STATUS_IDLE = 0,
    STATUS_ATTACK1 = 2,
    STATUS_ATTACK2 = 3,
    STATUS_HIT = 4,
    STATUS_RUN = 5,
    STATUS_DIED = 6,
};

// The movement a unit's node makes; every new one stops the earlier ones first.
enum PLAYER_ACTION {
    ACTION_NONE = 0,
    ACTION_RUN = 1,
    ACTION_HIT = 2,
    ACTION_STAND = 3,
    ACTION_ADVANCE = 4,
    ACTION_DIE = 5,
};

// One hero placed in a lane: walks toward the enemy edge, swings at close enemies, stops to
// shoot at distant ones, is knocked back when hit and dies with a slide and a fade. The lane
// decides what it does each frame; the unit carries its statistics and its animation.
class HeroFactory : public engine::Node {
public:
    static HeroFactory* create();
    bool init() override;
    HeroFactory();
    ~HeroFactory() override;

    // Takes the unit's statistics record and clears every battle flag; the caller then calls
    // initAnim() and adds the record as a child.
    HeroDate* initHero(HeroDate* record);
    void initAnim();
    HeroDate* getHeroDate() const { return m_pHeroDate.get(); }
    ArmatureSprite* getArmatureSprite() const { return m_pArmatureSprite; }
    // The animation file's base name for a hero type and quality.
    static std::string animationName(const char* typeName, int heroId, int quality);

    void setFace(bool right);
    bool isFace() const { return m_bFace; }
    void setStatus(PLAYER_STATUS status);
    PLAYER_STATUS getStatus() const { return m_eStatus; }
    PLAYER_ANIM getAnimStatus() const { return m_eAnimStatus; }
    PLAYER_ACTION getActionStatus() const { return m_eActionStatus; }

    void setRun();
    void setAttack1();
    void setAttack2();
    void setHit();
    void setDied();
    void setGone() { m_bGone = true; }
    bool isDied() const { return m_bDied; }
    bool isGone() const { return m_bGone; }
    bool isHit() const { return m_eStatus == STATUS_HIT; }
    void setActionStatus(PLAYER_ACTION action);
    void setAnimationStatus(PLAYER_ANIM anim);

    // True when the life is now 0 or less.
    bool hurtLife(int n);
    bool isFar() const;
    bool isDodge() const;
    bool isKnocking() const;
    float getHurtRatio(HeroFactory* target) const;
    float getMagicHurtRatio(MagicArrow* arrow) const;

    // The unit's box and the boxes its close and far attacks reach (the box widened in the
    // facing direction), in the lane's coordinates.
    struct Reach {
        engine::Rect box;
        engine::Rect close;
        engine::Rect far;
    };
    Reach getReach() const;

    // Boxes in the lane's coordinates; touching boxes intersect.
    bool checkCollision(HeroFactory* other) const;
    bool checkArrowCollision(MagicArrow* arrow) const;
    bool checkAttackCloseCollision(HeroFactory* other) const;
    bool checkAttackFarCollision(HeroFactory* other) const;

    void setDelayTime(int frames);
    void setLineId(int lane) { m_nLineId = lane; }
    int getIds() const { return m_nLineId; }
    void setFinish() { m_bFinish = true; }
    bool isFinish() const { return m_bFinish; }
    void setFlag(bool flag) { m_bFlag = flag; }
    bool isFlag() const { return m_bFlag; }
    bool isInHeroBorder() const { return m_bInHeroBorder; }
    bool isInenemyBorder() const { return m_bInEnemyBorder; }

    void outCallBack();
    void diedCallBack();

    void update(float dt) override;

private:
    void startWalk();
    void startKnockBack();
    void startDeath();
    int knockBackDistance() const;
    engine::Rect widened(engine::Rect box, float reach) const;

    engine::RefPtr<HeroDate> m_pHeroDate;
    ArmatureSprite* m_pArmatureSprite = nullptr;  // child
    PLAYER_STATUS m_eStatus = STATUS_IDLE;
    PLAYER_ANIM m_eAnimStatus = ANIM_LOAD1;
    PLAYER_ACTION m_eActionStatus = ACTION_NONE;
    bool m_bFace = false;
    bool m_bDied = false;
    bool m_bGone = false;
    bool m_bInEnemyBorder = false;
    bool m_bInHeroBorder = false;
    int m_nLineId = 0;
    bool m_bFlag = false;
    bool m_bFinish = false;
};
