/*
 * Builds the player's state on first use from the settings store and the database, and writes
 * changed values back under their keys. addSpeedUpPro drives the calendar: a full day calls
 * expendDay, which calls expendMonth once day 30 is passed, which posts the month and tax notices
 * and records in the backlog those that had no observer. Battle awards come in through
 * addExpUpdate, which raises the level through updateLevel. Word wrapping, army picks and hero
 * values are handed on to WordWrap, TaskArmy and HeroFormula.
 */
#include "Classes/state/GameConst.h"

#include <cstdio>

#include "Classes/battle/HeroFormula.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/SaveStep.h"
#include "Classes/shell/NotificationNames.h"
#include "Classes/shell/WordWrap.h"
#include "Classes/tasks/TaskArmy.h"
#include "engine/base/Log.h"
#include "engine/formats/BMFontReader.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"

namespace {
GameConst* g_instance = nullptr;

// The keys must keep their exact spelling, this one included: under a changed key a stored value
// is no longer found and reads as its default.
constexpr const char* kKeyFirstPlay = "fisrt";
constexpr const char* kKeyTeachBattle = "save_teach_battle";
constexpr const char* kKeyTeachMap = "save_teach_map";
constexpr const char* kKeySignTask = "save_sign_task";
constexpr const char* kKeySignEmploy = "save_sign_employ";
constexpr const char* kKeySignRole = "save_sign_role";
constexpr const char* kKeySignTalent = "save_sign_talent";
constexpr const char* kKeyGameEndPending = "save_game_end_pending";


// The seven player heroes have the ids 100 to 106, in the order of m_bHeroUnlock. Id 999 is asked
// through the same database call but feeds m_bQualityUnlock.
constexpr int kFirstPlayerHeroId = 100;
constexpr int kQualityMarkerId = 999;

constexpr const char* kMeasureFont = "publish/font/font3_en.fnt";

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

void post(const char* name)
{
    engine::NotificationCenter::getInstance()->postNotification(name);
}

bool isObserved(const char* name)
{
    return engine::NotificationCenter::getInstance()->observerCount(name) > 0;
}

// Text beyond 63 characters is cut off. A format with a single number simply ignores b.
std::string formatted(const char* format, int a, int b)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
} // namespace

GameConst* GameConst::shareConst()
{
    if (!g_instance) {
        g_instance = new GameConst();
    }
    return g_instance;
}

void GameConst::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

// m_calendarBacklog is a member, so it has already read its own entries from the store before this
// body runs.
GameConst::GameConst()
{
    readUnlockFlags();
    readSettings();
    m_pMeasureLabel = std::make_unique<engine::BMFontData>(engine::BMFontReader::readFile(kMeasureFont));
    // A step that could not be stored takes the settings back; the values here follow them.
    SaveStep::setOnGivenUp([this] {
        readSettings();
        // The queue in memory may hold entries, or lack entries, that the store no longer agrees
        // with, so it is read anew instead of being patched.
        m_calendarBacklog = CalendarBacklog();
    });
}

GameConst::~GameConst()
{
    // The callback holds this object's pointer, so it has to be removed before the object is gone.
    SaveStep::setOnGivenUp(nullptr);
}

void GameConst::readUnlockFlags()
{
    for (int i = 0; i < 7; ++i) {
        m_bHeroUnlock[i] = DBHelper::isUnlockHero(kFirstPlayerHeroId + i);
    }
    m_bQualityUnlock = DBHelper::isUnlockHero(kQualityMarkerId);
}

void GameConst::readSettings()
{
    // The second argument is what a new game starts with, such as level 1 and 3000 coins.
    // readSettings also runs after a step was taken back, so it must set every field that mirrors
    // a key here.
    m_nGameExp = store()->getIntegerForKey(kKeyExp, 0);
    m_nGameLevel = store()->getIntegerForKey(kKeyLevel, 1);
    m_nGameCoin = store()->getIntegerForKey(kKeyCoin, 3000);
    m_nGameDiamond = store()->getIntegerForKey(kKeyDiamond, 30);
    m_nTimeDay = store()->getIntegerForKey(kKeyDay, 1);
    m_nTimeMonth = store()->getIntegerForKey(kKeyMonth, 1);
    m_nTimeYear = store()->getIntegerForKey(kKeyYear, kFirstYear);
    m_bFirstPlay = store()->getBoolForKey(kKeyFirstPlay, true);
    engine::trace("user date = %s", store()->getFilePath().c_str());
    m_bTeachBattle = store()->getBoolForKey(kKeyTeachBattle, true);
    m_bTeachMap = store()->getBoolForKey(kKeyTeachMap, true);
    m_bNewTaskMark = store()->getBoolForKey(kKeySignTask, false);
    m_bNewEmployMark = store()->getBoolForKey(kKeySignEmploy, false);
    m_bNewRoleMark = store()->getBoolForKey(kKeySignRole, false);
    m_bNewTalentMark = store()->getBoolForKey(kKeySignTalent, false);
    m_bGameEndPending = store()->getBoolForKey(kKeyGameEndPending, false);
}

// ---- economy ----

void GameConst::addGameCoin(int n)
{
    engine::trace("the money =%d,coin =%d", m_nGameCoin, n);
    m_nGameCoin += n;
    engine::trace("the money =%d", m_nGameCoin);
    store()->setIntegerForKey(kKeyCoin, m_nGameCoin);
    store()->flush();
}

bool GameConst::expendCoin(int n)
{
    // A balance equal to the price is enough and leaves 0.
    if (m_nGameCoin < n) {
        return false;
    }
    engine::trace("the end price =%d,coin = %d", m_nGameCoin, n);
    m_nGameCoin -= n;
    store()->setIntegerForKey(kKeyCoin, m_nGameCoin);
    store()->flush();
    engine::trace("the end price =%d", m_nGameCoin);
    return true;
}

void GameConst::addGameDiamond(int n)
{
    m_nGameDiamond += n;
    store()->setIntegerForKey(kKeyDiamond, m_nGameDiamond);
    store()->flush();
}

bool GameConst::expendDiamond(int n)
{
    if (m_nGameDiamond < n) {
        return false;
    }
    m_nGameDiamond -= n;
    store()->setIntegerForKey(kKeyDiamond, m_nGameDiamond);
    store()->flush();
    return true;
}

int GameConst::getCityOccupyTaxCnt()
{
    int total = 0;
    for (int levelId : DBHelper::getCityOccupy()) {
        total += DBHelper::getCityTaxByLevelId(levelId);
    }
    return total;
}

// ---- experience and level ----

bool GameConst::addExpUpdate(int n)
{
    // Read before updateLevel, which moves the table index. At level 1 with 90 experience, an
    // award of 20 gives 110 against a need of 100: the level becomes 2 and 10 remain. One call
    // raises the level at most once; a remainder that still covers the next need waits for the
    // next award.
    const int need = getExpUpdateValue();
    m_nGameExp += n;
    bool levelRose = false;
    if (m_nGameExp >= need) {
        updateLevel();
        m_nGameExp -= need;
        levelRose = true;
    }
    store()->setIntegerForKey(kKeyExp, m_nGameExp);
    // Flushed like the coins of the same battle: a kill after the award must not keep one and
    // lose the other.
    store()->flush();
    return levelRose;
}

void GameConst::updateLevel()
{
    // At level 15 the level stays where it is.
    m_nGameLevel = m_nGameLevel + 1 > kMaxGameLevel ? kMaxGameLevel : m_nGameLevel + 1;
    store()->setIntegerForKey(kKeyLevel, m_nGameLevel);
    m_bLevelUpPending = true;
    store()->flush();
}

int GameConst::getExpUpdateValue() const
{
    // The stored level may come from a damaged or edited settings file: read inside the table.
    const int index = m_nGameLevel < 0 ? 0 : (m_nGameLevel > 19 ? 19 : m_nGameLevel);
    return EXP_TABLE[index];
}

int GameConst::getTheGameExpPercent() const
{
    // The need is 0 only for level 0 and below, and is caught before the division. The result is
    // cut, not rounded: 100 of 350 at level 2 shows 28.
    const int need = getExpUpdateValue();
    if (need == 0) {
        return 0;
    }
    return static_cast<int>(static_cast<float>(m_nGameExp) / static_cast<float>(need) * 100.0f);
}

void GameConst::showLevelUpBound(bool on)
{
    m_bShowLevelUpMsgBound = on;
    engine::log(on ? "m_bShowLevelUpMsgBound = 1" : "m_bShowLevelUpMsgBound = 0");
}

// ---- calendar ----

void GameConst::storeDate()
{
    store()->setIntegerForKey(kKeyDay, m_nTimeDay);
    store()->setIntegerForKey(kKeyMonth, m_nTimeMonth);
    store()->setIntegerForKey(kKeyYear, m_nTimeYear);
    store()->flush();
}

void GameConst::expendDay(int n)
{
    // The days with what a month they end brings (its tasks, offers and tax) are one stored step.
    SaveStep step(SaveStep::OnFailure::KEEP_GOING);
    m_nTimeDay += n;
    // A new month starts on day 1 however far the days ran over: day 29 plus 3 gives 32, and
    // expendMonth sets the day to 1.
    if (m_nTimeDay > kDaysPerMonth) {
        expendMonth();
    }
    storeDate();
}

void GameConst::expendMonth()
{
    SaveStep step(SaveStep::OnFailure::KEEP_GOING);
    // Asked before the post, so that the answer tells who was there to receive this very notice.
    const bool monthHandled = isObserved(NotificationNames::kMonth);
    // Posted while the date fields still hold the month that ends.
    post(NotificationNames::kMonth);
    const int oldMonth = m_nTimeMonth;
    m_nTimeMonth = oldMonth + 1;
    m_nTimeDay = 1;
    // Tax falls due on entering month 6 or month 12. Neither passes the end of the year, so the
    // wrap below never meets a tax.
    const bool taxDue = oldMonth == 11 || oldMonth == 5;
    const bool taxHandled = isObserved(NotificationNames::kTax);
    if (taxDue) {
        post(NotificationNames::kTax);
    }
    // Month 12 of 1700 becomes 13 here and then month 1 of 1701.
    if (m_nTimeMonth > kMonthsPerYear) {
        m_nTimeYear += 1;
        m_nTimeMonth = 1;
    }
    if (!monthHandled) {
        // Recorded after the wrap, because an entry names the month that was entered. The month
        // goes in ahead of its tax, and takeFirst returns them in that order.
        m_calendarBacklog.record(CALENDAR_MONTH, m_nTimeYear, m_nTimeMonth);
    }
    if (taxDue && !taxHandled) {
        m_calendarBacklog.record(CALENDAR_TAX, m_nTimeYear, m_nTimeMonth);
    }
    storeDate();
}

void GameConst::addSpeedUpPro(float progress)
{
    m_fTimeLoadingPre += progress;
    // Progress beyond 100 is dropped, not carried over. With 1/3 added per frame a day takes about
    // 300 frames. The progress is back at 0 before the day is posted, so an observer of the day
    // reads 0.
    if (m_fTimeLoadingPre >= kDayComplete) {
        expendDay(1);
        m_fTimeLoadingPre = 0.0f;
        post(NotificationNames::kDay);
    }
}

// ---- marks and flags ----

void GameConst::setNewTaskMark(bool on)
{
    m_bNewTaskMark = on;
    store()->setBoolForKey(kKeySignTask, on);
}

void GameConst::setNewEmployMark(bool on)
{
    m_bNewEmployMark = on;
    store()->setBoolForKey(kKeySignEmploy, on);
}

void GameConst::setNewRoleMark(bool on)
{
    m_bNewRoleMark = on;
    store()->setBoolForKey(kKeySignRole, on);
}

void GameConst::setGameEndPending(bool on)
{
    m_bGameEndPending = on;
    store()->setBoolForKey(kKeyGameEndPending, on);
    store()->flush();
}

void GameConst::setNewTalentMark(bool on)
{
    m_bNewTalentMark = on;
    store()->setBoolForKey(kKeySignTalent, on);
}

void GameConst::setFirstPlayGame(bool on)
{
    m_bFirstPlay = on;
    store()->setBoolForKey(kKeyFirstPlay, on);
}

void GameConst::clearCache()
{
    // Clears only what a battle awards and costs; the battle's type, level and task selection keep
    // their values.
    m_nAwardExp = 0;
    m_nAwardCoin = 0;
    m_nAwardDiamond = 0;
    m_nExpendCoin = 0;
    m_nExpendDay = 0;
}

// ---- UI root ----

void GameConst::setLayoutUINode(engine::Node* node)
{
    m_pLayoutUINode = node;
}

engine::Node* GameConst::getLayoutUINode()
{
    engine::Node* node = m_pLayoutUINode.get();
    // Resetting the member gives up its reference, so the node is retained first and that
    // reference is left to the pool. A second call without a new set returns null. A caller that
    // wants the node beyond this frame has to hold it itself.
    if (node) {
        node->retain();
        node->autorelease();
        m_pLayoutUINode.reset();
    }
    return node;
}

// ---- asset names and texts ----

std::string GameConst::getStringByHeroId(int heroId, int quality) const
{
    // Qualities 4 and 5 have their own picture and all lower ones share number 0: hero 100 gives
    // head/head_100_4.png at quality 4 and head/head_100_0.png at quality 3.
    return formatted("head/head_%d_%d.png", heroId, quality > 3 ? quality : 0);
}

std::string GameConst::getCityURlByCityId(int levelId) const
{
    // The format takes one number; the 0 only fills the helper's second parameter.
    return formatted("city/city_%d.png", levelId, 0);
}

std::string GameConst::getTheHeroName(int quality) const
{
    static const char* const kNames[] = {"Ordinary", "Excellent", "Rare", "Epics", "Legends"};
    // The range check guards the table, whose first name belongs to quality 1.
    return quality >= 1 && quality <= 5 ? kNames[quality - 1] : "the quality worroy";
}

std::string GameConst::getStringMultiline(const char* text, int width, int minRoom)
{
    return WordWrap::wrap(*m_pMeasureLabel, text, width, minRoom);
}

// ---- task army helpers ----

void GameConst::select(int n, int k, const int* src, int* dst) const { TaskArmy::pickAtRandom(n, k, src, dst); }
int GameConst::getValueRotate4X4(int u) const { return TaskArmy::rotatedSlot(u); }

// ---- hero formulas ----

float GameConst::getQualityCoe(int quality) const { return HeroFormula::qualityCoefficient(quality); }
int GameConst::getQualityBonus(int quality) { return HeroFormula::qualityBonus(quality); }

int GameConst::getHeroLife(int base, float coe, int quality, int level, int farClose) const
{
    // Life and attack grow by the same formula; they differ only in the base and coe the caller
    // passes.
    return HeroFormula::grownByLevel(base, coe, quality, level, farClose);
}

int GameConst::getAttack(int base, float coe, int quality, int level, int farClose) const
{
    return HeroFormula::grownByLevel(base, coe, quality, level, farClose);
}

int GameConst::getBattleValue(int level, int quality) const { return HeroFormula::battleValue(level, quality); }

int GameConst::getRandom3Quality()
{
    // Over ten equally likely values, 0 to 4 give quality 1 (50%), 5 to 8 quality 2 (40%) and 9
    // quality 3 (10%).
    const int v = engine::Random::index(engine::Random::uniform(), 10);
    return v <= 4 ? 1 : (v <= 8 ? 2 : 3);
}

int GameConst::getRandom5Quality()
{
    // Over a hundred equally likely values the bounds give 25% for quality 1, 40% for 2, 24% for
    // 3, 10% for 4 and 1% for 5. Each bound is the last value of its share, so moving one changes
    // two neighbouring shares.
    const int v = engine::Random::index(engine::Random::uniform(), 100);
    if (v <= 24) {
        return 1;
    }
    if (v <= 64) {
        return 2;
    }
    if (v <= 88) {
        return 3;
    }
    return v <= 98 ? 4 : 5;
}
