#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Classes/battle/HeroFactory.h"
#include "Classes/battle/HeroLine.h"
#include "engine/2d/Scene.h"
#include "engine/audio/SilentAudioBackend.h"

namespace battletest {

// The values a test unit fights with; level 1 and quality 1, so life and attacks are the bases.
struct UnitStats {
    const char* name = "solider";
    int heroId = 100;
    int farClose = 1;
    int life = 100;
    int attackMin = 10;
    int attackMax = 10;
    int typeAttack = 2;
    int typeDefense = 1;
    int speed = 60;
    int attackFrequency = 5;
    int attackDistance = 300;
    float knocking = 0.0f;
    float knockHurt = 1.0f;
    float dodge = 0.0f;
    int hurtDistance = 0;
    int quality = 1;
};

UnitStats closeUnit();
UnitStats rangedUnit();

// A running scene on a fresh director, the fixture animations and pictures, a silent audio
// backend that records what is played, a fresh writable folder and a fixed seed.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void dropGameSingletons();
    void frames(int n);
    // Runs frames and updates the lane after each, as the battle manager does.
    void fight(HeroLine* line, int n);

    HeroLine* makeLine();
    HeroFactory* makeUnit(const UnitStats& stats, bool player, float x);
    HeroFactory* addHero(HeroLine* line, const UnitStats& stats, float x);
    HeroFactory* addEnemy(HeroLine* line, const UnitStats& stats, float x);
    MagicArrow* makeArrow(int attack, ENUM_TYPE_ATTACK type, float knocking, float knockHurt);
    int playedEffects(const std::string& path) const;
    // Lane children that are neither units, projectiles, clash sparks nor the result animation:
    // the signs.
    int countSigns(HeroLine* line) const;

    std::filesystem::path m_folder;
    engine::Scene* m_pScene = nullptr;
    engine::SilentAudioBackend* m_pAudio = nullptr;
};

} // namespace battletest
