#pragma once

#include <string>
#include <vector>

#include "Classes/battle/HeroFactory.h"
#include "Classes/battle/HitLabels.h"
#include "Classes/battle/MagicArrow.h"
#include "engine/2d/Node.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"

enum HEROLINE_STATUS {
    HEROLINE_FIGHT = 0,
    HEROLINE_END = 2,
};

using HeroFactoryArray = std::vector<engine::RefPtr<HeroFactory>>;
using MagicArrowArray = std::vector<engine::RefPtr<MagicArrow>>;

// One lane of a battle: the player's units, the enemy units and the projectiles shot in it. Every
// frame it decides what each unit does, resolves clashes and hits, removes the dead and decides
// the lane: result 1 won (no enemy standing), 2 lost (no player unit standing), 0 undecided.
class HeroLine : public engine::Node {
public:
    static HeroLine* create();
    bool init() override;
    ~HeroLine() override;

    void addHero(HeroFactory* unit);
    void addEnemy(HeroFactory* unit);
    void addHeroMagic(MagicArrow* arrow);
    void addEnemyMagic(MagicArrow* arrow);
    // Null (and silent) for an unknown event name or a quality outside 1..5.
    MagicArrow* addMagicArrow(const char* eventName, int quality);

    void startBattle();
    void updateBattle();
    void updateMagicArrow();
    void checkBattleResult();
    void setStatus(HEROLINE_STATUS status);
    void setBattleEnd();
    void setWinSign();
    void setLoseSign();
    void addDodgeSign(const engine::Vec2& point);
    void addKnockingSign(const engine::Vec2& point);
    // The battle's words, which this lane's signs and result word keep clear of; without them
    // (a lane on its own) the signs go where they pop up.
    void setHitLabels(HitLabels* labels);

    int getResultStatus() const { return m_nResultStatus; }
    HEROLINE_STATUS getLineStatus() const { return m_eLineStatus; }
    const HeroFactoryArray& getHeroes() const { return m_pHeroes; }
    const HeroFactoryArray& getEnemyes() const { return m_pEnemyes; }
    const MagicArrowArray& getHeroArrow() const { return m_pHeroArrow; }
    const MagicArrowArray& getEnemyArrow() const { return m_pEnemyArrow; }
    engine::Armature* getWinLose() const { return m_pWinLose; }

private:
    // A player unit and an enemy unit judged against each other, with their reaches of this frame.
    struct Meeting {
        HeroFactory* hero;
        HeroFactory* enemy;
        const HeroFactory::Reach& heroReach;
        const HeroFactory::Reach& enemyReach;

        // Closeness is judged by the player unit's reach on both sides.
        bool close() const { return heroReach.close.intersectsRect(enemyReach.box); }
        bool heroShoots() const { return heroReach.far.intersectsRect(enemyReach.box); }
        bool enemyShoots() const { return enemyReach.far.intersectsRect(heroReach.box); }
        bool touching() const { return heroReach.box.intersectsRect(enemyReach.box); }
    };

    static void measureReach(const HeroFactoryArray& units, std::vector<HeroFactory::Reach>& reach);
    void listenToShots(HeroFactory* unit, bool isHero);
    void launchArrow(HeroFactory* unit, engine::Bone* bone, const std::string& eventName, bool isHero);
    void decideForHero(const Meeting& meeting);
    void decideForEnemy(const Meeting& meeting);
    void clash(const Meeting& meeting);
    void strike(HeroFactory* attacker, HeroFactory* target);
    void applyDamage(HeroFactory* target, int damage);
    void hitByEnemyArrow(MagicArrow* arrow);
    void hitByHeroArrow(MagicArrow* arrow);
    void removeGoneUnits(HeroFactoryArray& units);
    void removeGoneArrows(MagicArrowArray& arrows);
    void addSign(const char* picture, const engine::Vec2& point);
    static int halve(int damage);

    HEROLINE_STATUS m_eLineStatus = HEROLINE_FIGHT;
    int m_nResultStatus = 0;
    HeroFactoryArray m_pHeroes;
    HeroFactoryArray m_pEnemyes;
    MagicArrowArray m_pHeroArrow;
    MagicArrowArray m_pEnemyArrow;
    engine::Armature* m_pWinLose = nullptr;  // child
    HitLabels* m_pHitLabels = nullptr;       // the battle manager's, which owns this lane
    // Units move only between lane updates (walks and knock-backs are actions), so their reaches
    // are measured once a frame rather than once for every pair of units.
    std::vector<HeroFactory::Reach> m_heroReach;
    std::vector<HeroFactory::Reach> m_enemyReach;
};
