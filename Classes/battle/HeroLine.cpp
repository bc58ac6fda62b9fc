/*
 * Runs one lane's fight. Each updateBattle measures the reaches, pairs player units with enemies,
 * lets both sides of a pair choose their move and then resolves a melee clash. Shots take another
 * path: a frame event of a unit's animation reaches launchArrow, and the projectile it adds is
 * tested against the other side in updateMagicArrow. Damage from both paths ends in applyDamage,
 * which asks checkBattleResult for a verdict when a unit dies. The first verdict stays and ends
 * the lane through setStatus.
 */
#include "Classes/battle/HeroLine.h"

#include <algorithm>
#include <cstring>

#include "Classes/battle/HitSpark.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {

struct ProjectileKind {
    const char* eventName;
    const char* sound;
};

// An event name does double duty: it selects the row and becomes part of the picture's path. A new
// kind of shot therefore needs a row here and its pictures.
const ProjectileKind kProjectiles[] = {
    {"archer", SoundPaths::kAttackArcher},
    {"wizard", SoundPaths::kAttackWizard},
    {"master", SoundPaths::kAttackWizard},
    {"shooter", SoundPaths::kAttackWizard},
};

// Qualities 1 to 3 share the plain picture; 4 and 5 have their own.
std::string projectilePicture(const char* eventName, int quality)
{
    const int variant = quality >= 4 ? quality : 0;
    // For "archer", quality 2 gives Animation/far/archer0.png and quality 5 gives
    // Animation/far/archer5.png.
    return std::string("Animation/far/") + eventName + std::to_string(variant) + ".png";
}

bool isSwinging(HeroFactory* unit)
{
    return unit->getAnimStatus() == ANIM_ATTACK2;
}

// Wider than isSwinging: a unit in any of these three animations is not told to shoot again on the
// next frame.
bool isAimingOrShooting(HeroFactory* unit)
{
    const PLAYER_ANIM anim = unit->getAnimStatus();
    return anim == ANIM_ATTACK1 || anim == ANIM_LOAD3 || anim == ANIM_ATTACK2;
}

// Goes by status and not by presence in the array, because a unit stays in its array until
// isGone() and a dead one must not hold up the verdict meanwhile.
bool isStanding(HeroFactory* unit)
{
    return unit->getStatus() != STATUS_DIED;
}

} // namespace

HeroLine* HeroLine::create()
{
    return engine::createAutoreleased<HeroLine>();
}

HeroLine::~HeroLine()
{
    engine::trace("~HeroLine");
}

bool HeroLine::init()
{
    if (!Node::init()) {
        return false;
    }
    m_eLineStatus = HEROLINE_FIGHT;
    m_nResultStatus = 0;
    m_pWinLose = engine::Armature::create("winlose");
    if (m_pWinLose) {
        // The result word plays once. HitLabels keeps its place taken while the movement plays, so
        // a looping word would hold that place for good.
        for (const char* movement : {"win", "lose"}) {
            if (engine::AnimationMovement* data = m_pWinLose->getAnimation()->getAnimationData()->getMovement(movement)) {
                data->loop = false;
            }
        }
        m_pWinLose->setPosition(480, 20);
        m_pWinLose->setVisible(false);
        addChild(m_pWinLose);
    }
    return true;
}

// The array keeps a counted reference and the child link shows the unit. The side given to
// listenToShots settles which way its shots fly and whom they can hit.
void HeroLine::addHero(HeroFactory* unit)
{
    m_pHeroes.emplace_back(unit);
    addChild(unit);
    listenToShots(unit, true);
}

void HeroLine::addEnemy(HeroFactory* unit)
{
    m_pEnemyes.emplace_back(unit);
    addChild(unit);
    listenToShots(unit, false);
}

// Only enters the arrow for the hit tests; making it a child of the lane is left to the caller, as
// launchArrow does.
void HeroLine::addHeroMagic(MagicArrow* arrow)
{
    m_pHeroArrow.emplace_back(arrow);
}

void HeroLine::addEnemyMagic(MagicArrow* arrow)
{
    m_pEnemyArrow.emplace_back(arrow);
}

void HeroLine::listenToShots(HeroFactory* unit, bool isHero)
{
    ArmatureSprite* sprite = unit->getArmatureSprite();
    if (!sprite) {
        return;
    }
    // The animation belongs to the unit, which the lane owns, so neither pointer can outlive it.
    sprite->getArmature()->getAnimation()->setFrameEventCallFunc(
        [this, unit, isHero](engine::Bone* bone, const std::string& eventName, int, int) {
            launchArrow(unit, bone, eventName, isHero);
        });
}

MagicArrow* HeroLine::addMagicArrow(const char* eventName, int quality)
{
    // Checked before the path is built, since quality 6 would otherwise ask for a picture numbered
    // 6.
    if (quality < 1 || quality > 5) {
        return nullptr;
    }
    for (const ProjectileKind& kind : kProjectiles) {
        if (std::strcmp(kind.eventName, eventName) == 0) {
            MagicArrow* arrow = MagicArrow::create(projectilePicture(eventName, quality).c_str());
            if (arrow) {
                MusicUtils::shareMusicUtil()->playSound(kind.sound);
            }
            return arrow;
        }
    }
    // Any event name without a row ends here, so launchArrow can pass on every frame event without
    // first sorting out the shots.
    return nullptr;
}

void HeroLine::launchArrow(HeroFactory* unit, engine::Bone* bone, const std::string& eventName, bool isHero)
{
    if (!isHero) {
        engine::trace("evt = %s", eventName.c_str());
    }
    HeroDate* hero = unit->getHeroDate();
    MagicArrow* arrow = addMagicArrow(eventName.c_str(), hero->getQuality());
    if (!arrow) {
        return;
    }
    // The shot starts at the bone that raised the event, not at the unit's origin. The sum is in
    // lane coordinates because both the unit and the arrow are children of the lane.
    const engine::Vec2 start = unit->getPosition() + bone->getOffset();
    // The arrow takes its own copy of the attack values, so it does not need its shooter once it
    // is in flight.
    arrow->setMagicArrow(static_cast<ENUM_TYPE_ATTACK>(hero->getTypeAttack()), hero->getAttackMin(),
                         hero->getAttackMax(), hero->getKnockHurt(), hero->getKnocking());
    arrow->setPosition(start);
    arrow->setAction(isHero);
    addChild(arrow);
    if (isHero) {
        addHeroMagic(arrow);
    } else {
        addEnemyMagic(arrow);
    }
}

// Only the player's units are set running here; enemies get their orders from decideForEnemy once
// they are paired. The check at the end settles a lane that starts with a side empty: with no
// enemies it is won at once.
void HeroLine::startBattle()
{
    for (auto& hero : m_pHeroes) {
        hero->setRun();
    }
    checkBattleResult();
}

void HeroLine::updateBattle()
{
    for (auto& enemy : m_pEnemyes) {
        enemy->setFlag(false);
    }
    // Reaches are matched to units by index, and each Meeting refers into these vectors. Neither
    // the unit arrays nor the reaches may change size until the pair loops are over, which is why
    // gone units are removed last.
    measureReach(m_pHeroes, m_heroReach);
    measureReach(m_pEnemyes, m_enemyReach);
    for (std::size_t h = 0; h < m_pHeroes.size(); ++h) {
        HeroFactory* hero = m_pHeroes[h].get();
        if (hero->isDied() || hero->isHit()) {
            continue;
        }
        for (std::size_t e = 0; e < m_pEnemyes.size(); ++e) {
            // Asked again for every enemy, because a clash with an earlier one may have just hit
            // or killed this hero.
            if (hero->isDied() || hero->isHit()) {
                break;
            }
            HeroFactory* enemy = m_pEnemyes[e].get();
            if (enemy->isDied() || enemy->isHit()) {
                continue;
            }
            const Meeting meeting{hero, enemy, m_heroReach[h], m_enemyReach[e]};
            // The hero decides first, so its test for a swinging enemy sees the animation from
            // before this pairing changes it. The clash comes last because it can leave either
            // unit hit or dead.
            decideForHero(meeting);
            decideForEnemy(meeting);
            clash(meeting);
        }
    }
    removeGoneUnits(m_pHeroes);
    removeGoneUnits(m_pEnemyes);
}

// Writes one entry for each unit in array order, dead ones included, so that one index serves both
// vectors.
void HeroLine::measureReach(const HeroFactoryArray& units, std::vector<HeroFactory::Reach>& reach)
{
    reach.clear();
    for (const auto& unit : units) {
        reach.push_back(unit->getReach());
    }
}

void HeroLine::decideForHero(const Meeting& meeting)
{
    HeroFactory* hero = meeting.hero;
    HeroFactory* enemy = meeting.enemy;
    const bool close = meeting.close();
    if (!hero->isFar()) {
        if (close) {
            if (!isSwinging(hero)) {
                hero->setAttack2();
            }
        } else if (hero->getStatus() != STATUS_RUN && !isSwinging(hero)) {
            // This runs once for each enemy in a frame. Without the swing test, a hero striking a
            // near enemy would be sent running by a distant one paired later.
            hero->setRun();
        }
        return;
    }
    // Melee is tested before shooting and shooting before walking, so a ranged hero with an enemy
    // in both reaches strikes instead of shooting.
    if (close) {
        if (!isSwinging(hero)) {
            hero->setActionStatus(ACTION_RUN);
            hero->setAttack2();
        }
    } else if (meeting.heroShoots()) {
        if (!isAimingOrShooting(hero) && !isSwinging(enemy)) {
            hero->setAttack1();
        }
    } else if (hero->getStatus() != STATUS_RUN && hero->getAnimStatus() != ANIM_LOAD3 && !isSwinging(enemy)) {
        hero->setRun();
    }
}

void HeroLine::decideForEnemy(const Meeting& meeting)
{
    HeroFactory* enemy = meeting.enemy;
    // Both sides read the same close(), so the two units of a pair turn to melee in the same pass.
    const bool close = meeting.close();
    if (!enemy->isFar()) {
        if (close) {
            if (!isSwinging(enemy)) {
                enemy->setAttack2();
            }
        } else if (enemy->getStatus() != STATUS_RUN && !isSwinging(enemy)) {
            enemy->setRun();
        }
        return;
    }
    if (close) {
        engine::trace("enemy anim status = %d", static_cast<int>(enemy->getAnimStatus()));
        if (!isSwinging(enemy)) {
            enemy->setActionStatus(ACTION_RUN);
            enemy->setAttack2();
        }
    } else if (meeting.enemyShoots()) {
        if (!isAimingOrShooting(enemy)) {
            enemy->setAttack1();
        }
    } else if (enemy->getStatus() != STATUS_RUN && enemy->getAnimStatus() != ANIM_LOAD3 && !isSwinging(enemy)) {
        enemy->setRun();
    }
}

void HeroLine::clash(const Meeting& meeting)
{
    // Being close only starts the swing; blows land when the body boxes themselves overlap.
    if (!meeting.touching()) {
        return;
    }
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kAttackSolider);
    addChild(HitSpark::create(meeting.heroReach.box, meeting.enemyReach.box));
    // The player's unit takes its blow first: when both last units fall, the lane is lost.
    strike(meeting.enemy, meeting.hero);
    // Not conditional on the first blow: a hero that has just been killed still deals its own.
    strike(meeting.hero, meeting.enemy);
}

// Drops the fraction: 7 becomes 3, and 1 becomes 0.
int HeroLine::halve(int damage)
{
    return static_cast<int>(static_cast<float>(damage) * 0.5f);
}

// A critical blow scales the ratio before the damage is cut to a whole number, and a dodge halves
// it afterwards. With attack 15, ratio 0.5 and knock hurt 1.5, the damage is 11.25, cut to 11; a
// dodge leaves 5.
void HeroLine::strike(HeroFactory* attacker, HeroFactory* target)
{
    float ratio = attacker->getHurtRatio(target);
    if (attacker->isKnocking()) {
        addKnockingSign(attacker->getPosition());
        ratio *= attacker->getHeroDate()->getKnockHurt();
    }
    int damage = static_cast<int>(static_cast<float>(attacker->getHeroDate()->getAttack()) * ratio);
    if (target->isDodge()) {
        damage = halve(damage);
        addDodgeSign(target->getPosition());
    }
    applyDamage(target, damage);
}

void HeroLine::applyDamage(HeroFactory* target, int damage)
{
    if (target->hurtLife(damage)) {
        // The status has to change before the check, which counts the units that are not
        // STATUS_DIED.
        target->setDied();
        checkBattleResult();
    } else {
        target->setHit();
    }
}

void HeroLine::updateMagicArrow()
{
    // Enemy arrows go first, in keeping with clash: if the last units of both sides fall in the
    // same call, the loss is recorded before the enemy's death is counted.
    for (auto& arrow : m_pEnemyArrow) {
        if (!arrow->getIsGone()) {
            hitByEnemyArrow(arrow.get());
        }
    }
    for (auto& arrow : m_pHeroArrow) {
        if (!arrow->getIsGone()) {
            hitByHeroArrow(arrow.get());
        }
    }
    // Erasing waits until both loops are done, since it would invalidate the iterators they run
    // on.
    removeGoneArrows(m_pHeroArrow);
    removeGoneArrows(m_pEnemyArrow);
}

namespace {

// Picks the first match in the order the units were added, not the nearest, and an arrow strikes
// that one only. Units in the hit state are left out of melee pairing but can still be struck
// here.
HeroFactory* firstStandingHitBy(const HeroFactoryArray& units, MagicArrow* arrow)
{
    for (const auto& unit : units) {
        if (!unit->isDied() && unit->checkArrowCollision(arrow)) {
            return unit.get();
        }
    }
    return nullptr;
}

} // namespace

void HeroLine::hitByEnemyArrow(MagicArrow* arrow)
{
    HeroFactory* target = firstStandingHitBy(m_pHeroes, arrow);
    if (!target) {
        return;
    }
    float ratio = target->getMagicHurtRatio(arrow);
    if (arrow->isKnocking()) {
        addKnockingSign(arrow->getPosition());
        ratio *= arrow->getKnockHurt();
    }
    // getAttack() draws a new random value at each call, so it is asked once for each hit.
    int damage = static_cast<int>(static_cast<float>(arrow->getAttack()) * ratio);
    if (target->isDodge()) {
        addDodgeSign(arrow->getPosition());
        damage = halve(damage);
    }
    applyDamage(target, damage);
    arrow->setGone();
}

void HeroLine::hitByHeroArrow(MagicArrow* arrow)
{
    HeroFactory* target = firstStandingHitBy(m_pEnemyes, arrow);
    if (!target) {
        return;
    }
    // The player's projectiles never strike critically, and a dodge costs the enemy nothing.
    if (target->isDodge()) {
        // A dodging enemy loses no life but still enters the hit state, and sits out the melee
        // pairing while isHit() holds.
        target->setHit();
    } else {
        applyDamage(target, static_cast<int>(static_cast<float>(arrow->getAttack()) * target->getMagicHurtRatio(arrow)));
    }
    arrow->setGone();
}

void HeroLine::removeGoneUnits(HeroFactoryArray& units)
{
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = units.size(); i-- > 0;) {
        if (units[i]->isGone()) {
            // The erase destroys the array's reference, so a local one keeps the unit valid for
            // removeChild.
            engine::RefPtr<HeroFactory> unit = units[i];
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
            removeChild(unit.get());
            checkBattleResult();
        }
    }
}

void HeroLine::removeGoneArrows(MagicArrowArray& arrows)
{
    for (std::size_t i = arrows.size(); i-- > 0;) {
        if (arrows[i]->getIsGone()) {
            removeChild(arrows[i].get());
            arrows.erase(arrows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void HeroLine::checkBattleResult()
{
    // Many paths lead here; after the first verdict later calls do nothing, so the word and its
    // sound come once.
    if (m_nResultStatus != 0) {
        return;
    }
    const auto standing = [](const HeroFactoryArray& units) {
        return std::count_if(units.begin(), units.end(), [](const auto& unit) { return isStanding(unit.get()); });
    };
    // Enemies are counted first, so a lane with nobody standing on either side counts as won
    // unless a loss was already recorded. The order of blows and of arrows relies on this.
    if (standing(m_pEnemyes) == 0) {
        m_nResultStatus = 1;
    } else if (standing(m_pHeroes) == 0) {
        m_nResultStatus = 2;
    } else {
        return;
    }
    setStatus(HEROLINE_END);
}

// The result must be set before HEROLINE_END is passed, because it selects the word. With result 0
// the units are finished but no word or sound follows.
void HeroLine::setStatus(HEROLINE_STATUS status)
{
    m_eLineStatus = status;
    if (status != HEROLINE_END) {
        return;
    }
    setBattleEnd();
    if (m_nResultStatus == 1) {
        setWinSign();
    } else if (m_nResultStatus == 2) {
        setLoseSign();
    }
}

void HeroLine::setBattleEnd()
{
    for (auto& unit : m_pHeroes) {
        unit->setFinish();
    }
    for (auto& unit : m_pEnemyes) {
        unit->setFinish();
    }
}

void HeroLine::setWinSign()
{
    if (m_pWinLose) {
        m_pWinLose->setVisible(true);
        m_pWinLose->getAnimation()->play("win");
    }
    // Outside the null test, so the sound plays even when the lane has no result word.
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kWinLine);
}

void HeroLine::setLoseSign()
{
    if (m_pWinLose) {
        m_pWinLose->setVisible(true);
        m_pWinLose->getAnimation()->play("lose");
    }
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kLoseLine);
}

void HeroLine::setHitLabels(HitLabels* labels)
{
    m_pHitLabels = labels;
    // The word is made in init, so this must come after it. Each call with labels registers the
    // word again, so one call a lane is enough.
    if (labels && m_pWinLose) {
        labels->addResultWord(m_pWinLose);
    }
}

void HeroLine::addDodgeSign(const engine::Vec2& point)
{
    addSign("shanbi.png", point);
}

void HeroLine::addKnockingSign(const engine::Vec2& point)
{
    addSign("baoji.png", point);
}

void HeroLine::addSign(const char* picture, const engine::Vec2& point)
{
    engine::Sprite* sign = engine::Sprite::create(picture);
    if (!sign) {
        return;
    }
    // Starts 30 above the point, rises 40 more in the first second, then fades in place during the
    // next.
    sign->setPosition(point.x, point.y + 30);
    addChild(sign);
    // Handed over only once it has a position and a parent: HitLabels measures it through the
    // parent and drops labels that have none.
    if (m_pHitLabels) {
        m_pHitLabels->add(sign);
    }
    // Removed once faded, so that a long fight does not pile up invisible signs.
    sign->runAction(engine::Sequence::create(engine::MoveBy::create(1.0f, engine::Vec2(0, 40)),
                                             engine::FadeOut::create(1.0f), engine::RemoveSelf::create()));
}
