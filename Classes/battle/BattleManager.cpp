/*
 * Turns formation slots into units standing in lanes, and lane results into the two counts the
 * battle scene reads. init() creates the lanes first, because both filling passes index m_pLines
 * by slot. After that setBattleStatus() starts the lanes and updateBattle() steps them one fight
 * frame at a time. The node's own scheduled update only spreads out the hit labels, which the
 * lanes share through the pointer handed to them.
 */
#include "Classes/battle/BattleManager.h"

#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstLaneY = 320;
constexpr int kLaneStep = 72;
constexpr int kTaskBattle = 1;
// The words are placed once the lanes have fought and the animations (the result words' pop
// among them) have stepped, right before the frame is drawn.
constexpr int kAfterEveryOtherUpdate = 1000;

} // namespace

BattleManager* BattleManager::create()
{
    return engine::createAutoreleased<BattleManager>();
}

BattleManager::~BattleManager()
{
    m_pLines.clear();
}

bool BattleManager::init()
{
    if (!Node::init()) {
        return false;
    }
    m_nBattleKind = GameConst::shareConst()->m_nBattleType;
    m_pLines.clear();
    m_pPackage = HeroPackage::create();
    initBattleLine();
    initHeroes();
    initEnemy();
    m_nWinCount = 0;
    m_nLoseCount = 0;
    scheduleUpdateWithPriority(kAfterEveryOtherUpdate);
    return true;
}

void BattleManager::initBattleLine()
{
    // Gives y = 320, 248, 176, 104 and 32. The end value -40 is hit exactly, which the != test
    // relies on when the constants change.
    for (int y = kFirstLaneY; y != kFirstLaneY - kLanes * kLaneStep; y -= kLaneStep) {
        HeroLine* line = HeroLine::create();
        m_pLines.emplace_back(line);
        line->setPosition(0, static_cast<float>(y));
        line->setHitLabels(&m_hitLabels);
        addChild(line);
    }
}

void BattleManager::initHeroes()
{
    const int* memory = DBHelper::getHeroMemory();
    for (int slot = 0; slot < kSlots; ++slot) {
        const int packageId = memory[slot];
        if (packageId == -1) {
            continue;
        }
        engine::trace("array heroes id = %d", packageId);
        HeroFactory* unit = m_pPackage->createHero(packageId);
        if (!unit) {
            continue;
        }
        // Slots run lane by lane: slot 6 is lane 1, column 2, so a hero stands at x = 260 and an
        // enemy at x = 700.
        const int lane = slot / kColumns;
        unit->setPosition(heroColumnX(slot % kColumns), 0);
        unit->setFace(true);
        unit->setLineId(lane);
        unit->setStatus(STATUS_IDLE);
        m_pLines[static_cast<std::size_t>(lane)]->addHero(unit);
    }
}

void BattleManager::initEnemy()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        HeroFactory* unit = m_nBattleKind == kTaskBattle ? m_pPackage->createEnemyByTaskId(slot)
                                                         : m_pPackage->createEnemyByLevelId(slot);
        if (!unit) {
            continue;
        }
        const int lane = slot / kColumns;
        unit->setPosition(enemyColumnX(slot % kColumns), 0);
        m_pLines[static_cast<std::size_t>(lane)]->addEnemy(unit);
        unit->setStatus(STATUS_IDLE);
        unit->setFace(false);
        unit->setLineId(lane);
    }
}

void BattleManager::setBattleStatus()
{
    for (auto& line : m_pLines) {
        line->startBattle();
    }
}

void BattleManager::update(float)
{
    m_hitLabels.keepClear();
}

void BattleManager::updateBattle()
{
    // Counted afresh each call, since a decided lane reports its result again every frame and
    // would otherwise be added twice. A status other than 1 or 2 counts for neither side.
    m_nWinCount = 0;
    m_nLoseCount = 0;
    for (auto& line : m_pLines) {
        line->updateBattle();
        line->updateMagicArrow();
        if (line->getResultStatus() == 1) {
            ++m_nWinCount;
        } else if (line->getResultStatus() == 2) {
            ++m_nLoseCount;
        }
    }
}
