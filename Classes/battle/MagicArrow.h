#pragma once

#include "engine/2d/Sprite.h"

// A hero's attack type; a projectile carries its shooter's.
enum ENUM_TYPE_ATTACK : int {
    ATTACK_PIERCE = 1,
    ATTACK_NORMAL = 2,
    ATTACK_MAGIC = 3,
};

// One projectile: a picture that flies straight along its lane carrying its shooter's attack
// values. A projectile that has hit is gone and is removed by its lane.
class MagicArrow : public engine::Sprite {
public:
    static MagicArrow* create(const char* file);

    void setMagicArrow(ENUM_TYPE_ATTACK type, int minAttack, int maxAttack, float knockHurt, float knocking);
    // Flies the whole lane width at 500 points per second, mirrored when it flies to the right.
    void setAction(bool toRight);

    int getAttack() const;
    bool isKnocking() const;
    float getKnockHurt() const { return m_fArrowKnockHurt; }
    ENUM_TYPE_ATTACK getType() const { return m_eType; }
    void setGone() { m_bIsGone = true; }
    bool getIsGone() const { return m_bIsGone; }

protected:
    MagicArrow() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init(const char* file);

private:
    ENUM_TYPE_ATTACK m_eType = ATTACK_NORMAL;
    int m_nMinAttack = 0;
    int m_nMaxAttack = 0;
    float m_fArrowKnocking = 0.0f;
    float m_fArrowKnockHurt = 0.0f;
    bool m_bIsGone = false;
};
