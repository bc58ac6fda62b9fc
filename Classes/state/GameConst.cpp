#include "Classes/state/GameConst.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "Classes/data/DBHelper.h"
#include "Classes/shell/NotificationNames.h"
#include "engine/base/Log.h"
#include "engine/formats/BMFontReader.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"

namespace {
GameConst* g_instance = nullptr;

constexpr const char* kKeyExp = "exp";
constexpr const char* kKeyLevel = "level";
constexpr const char* kKeyCoin = "coin";
constexpr const char* kKeyDiamond = "diamond";
constexpr const char* kKeyDay = "time_day";
constexpr const char* kKeyMonth = "time_month";
constexpr const char* kKeyYear = "time_year";
constexpr const char* kKeyFirstPlay = "fisrt";
constexpr const char* kKeyTeachBattle = "save_teach_battle";
constexpr const char* kKeyTeachMap = "save_teach_map";
constexpr const char* kKeySignTask = "save_sign_task";
constexpr const char* kKeySignEmploy = "save_sign_employ";
constexpr const char* kKeySignRole = "save_sign_role";
constexpr const char* kKeySignTalent = "save_sign_talent";
constexpr const char* kKeyGameEndPending = "save_game_end_pending";


constexpr int kDaysPerMonth = 30;
constexpr int kMonthsPerYear = 12;
constexpr float kDayComplete = 100.0f;

constexpr int kFirstPlayerHeroId = 100;
constexpr int kQualityMarkerId = 999;

constexpr const char* kMeasureFont = "publish/font/font3_en.fnt";

bool isSentenceMark(char c)
{
    return c == ',' || c == '.' || c == '?' || c == '!';
}

constexpr int kSlotRotation[20] = {0, 4, 8, 12, 16, 1, 5, 9, 13, 17, 2, 6, 10, 14, 18, 3, 7, 11, 15, 19};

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

GameConst::GameConst()
{
    readUnlockFlags();
    readSettings();
    m_pMeasureLabel = std::make_unique<engine::BMFontData>(engine::BMFontReader::readFile(kMeasureFont));
}

GameConst::~GameConst() = default;

void GameConst::readUnlockFlags()
{
    for (int i = 0; i < 7; ++i) {
        m_bHeroUnlock[i] = DBHelper::isUnlockHero(kFirstPlayerHeroId + i);
    }
    m_bQualityUnlock = DBHelper::isUnlockHero(kQualityMarkerId);
}

void GameConst::readSettings()
{
    m_nGameExp = store()->getIntegerForKey(kKeyExp, 0);
    m_nGameLevel = store()->getIntegerForKey(kKeyLevel, 1);
    m_nGameCoin = store()->getIntegerForKey(kKeyCoin, 3000);
    m_nGameDiamond = store()->getIntegerForKey(kKeyDiamond, 30);
    m_nTimeDay = store()->getIntegerForKey(kKeyDay, 1);
    m_nTimeMonth = store()->getIntegerForKey(kKeyMonth, 1);
    m_nTimeYear = store()->getIntegerForKey(kKeyYear, 1700);
    m_bFirstPlay = store()->getBoolForKey(kKeyFirstPlay, true);
    engine::log("user date = %s", store()->getFilePath().c_str());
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
    engine::log("the money =%d,coin =%d", m_nGameCoin, n);
    m_nGameCoin += n;
    engine::log("the money =%d", m_nGameCoin);
    store()->setIntegerForKey(kKeyCoin, m_nGameCoin);
    store()->flush();
}

bool GameConst::expendCoin(int n)
{
    if (m_nGameCoin < n) {
        return false;
    }
    engine::log("the end price =%d,coin = %d", m_nGameCoin, n);
    m_nGameCoin -= n;
    store()->setIntegerForKey(kKeyCoin, m_nGameCoin);
    store()->flush();
    engine::log("the end price =%d", m_nGameCoin);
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
    m_nTimeDay += n;
    if (m_nTimeDay > kDaysPerMonth) {
        expendMonth();
    }
    storeDate();
}

void GameConst::expendMonth()
{
    const bool monthHandled = isObserved(NotificationNames::kMonth);
    post(NotificationNames::kMonth);
    const int oldMonth = m_nTimeMonth;
    m_nTimeMonth = oldMonth + 1;
    m_nTimeDay = 1;
    const bool taxDue = oldMonth == 11 || oldMonth == 5;
    const bool taxHandled = isObserved(NotificationNames::kTax);
    if (taxDue) {
        post(NotificationNames::kTax);
    }
    if (m_nTimeMonth > kMonthsPerYear) {
        m_nTimeYear += 1;
        m_nTimeMonth = 1;
    }
    if (!monthHandled) {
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
    return formatted("head/head_%d_%d.png", heroId, quality > 3 ? quality : 0);
}

std::string GameConst::getCityURlByCityId(int levelId) const
{
    return formatted("city/city_%d.png", levelId, 0);
}

std::string GameConst::getTheHeroName(int quality) const
{
    static const char* const kNames[] = {"Ordinary", "Excellent", "Rare", "Epics", "Legends"};
    return quality >= 1 && quality <= 5 ? kNames[quality - 1] : "the quality worroy";
}

float GameConst::measureWidth(const std::string& text) const
{
    return m_pMeasureLabel->textWidth(text);
}

std::string GameConst::getStringMultiline(const char* text, int width, int minRoom)
{
    const std::string source = text ? text : "";
    const float limit = static_cast<float>(width);
    std::string result;
    std::string line;
    std::string prev;
    std::string word;
    const std::size_t n = source.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        if (source[i] != ' ' && !last) {
            word += source[i];
            continue;
        }
        if (last) {
            word += source[i];
        }
        prev = line;
        line = line + word + " ";
        if (measureWidth(line) > limit) {
            const int wordWidth = static_cast<int>(measureWidth(word));
            const int lineWidth = static_cast<int>(measureWidth(line));
            if (minRoom < wordWidth + width - lineWidth) {
                // Enough room is left on this line to be worth filling: split the word.
                result += prev;
                for (std::size_t j = 0; j < word.size(); ++j) {
                    result += word[j];
                    prev += word[j];
                    if (j + 1 == word.size()) {
                        result += "\n";
                        line.clear();
                        prev.clear();
                        break;
                    }
                    if (measureWidth(prev) > limit) {
                        result += isSentenceMark(word[j]) || isSentenceMark(word[j + 1]) ? "\n" : "-\n";
                        line = word.substr(j + 1) + " ";
                        prev.clear();
                        break;
                    }
                }
            } else {
                result += prev;
                result += "\n";
                prev.clear();
                line = word + " ";
            }
        }
        if (last) {
            result += line;
        }
        word.clear();
    }
    return result;
}

// ---- task army helpers ----

void GameConst::select(int n, int k, const int* src, int* dst) const
{
    int wanted = k;
    int next = 0;
    for (int j = 0; j < n; ++j) {
        if (engine::Random::next31() % (n - j) < wanted) {
            dst[next++] = src[j];
            --wanted;
        }
    }
}

int GameConst::getValueRotate4X4(int u) const
{
    return u >= 0 && u < 20 ? kSlotRotation[u] : -1;
}

// ---- hero formulas ----

float GameConst::getQualityCoe(int quality) const
{
    static constexpr float kCoefficients[] = {1.0f, 1.2f, 1.55f, 2.18f, 3.27f};
    return quality >= 1 && quality <= 5 ? kCoefficients[quality - 1] : 1.0f;
}

int GameConst::getQualityBonus(int quality)
{
    static constexpr int kBonus[] = {0, 2, 5, 11, 22};
    return quality >= 1 && quality <= 5 ? kBonus[quality - 1] : 0;
}

namespace {
// Truncation toward zero, held at the ends of the int range (and 0 for NaN): a value read from a
// damaged row or settings file must not make the conversion undefined.
int truncated(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
} // namespace

int GameConst::growByLevel(int base, float coe, int quality, int level, int farClose) const
{
    const float q = getQualityCoe(quality);
    if (level == 1) {
        return truncated(static_cast<float>(base) * q);
    }
    const long long step = farClose == 1 ? 1 : (farClose == 0 ? 2 : 0);
    const long long t = static_cast<long long>(level) * (level + 1) / 2 - 1;
    const int raw = truncated(static_cast<float>(base + (level - 1) * step) + coe * static_cast<float>(t));
    return truncated(static_cast<float>(raw) * q);
}

int GameConst::getHeroLife(int base, float coe, int quality, int level, int farClose) const
{
    return growByLevel(base, coe, quality, level, farClose);
}

int GameConst::getAttack(int base, float coe, int quality, int level, int farClose) const
{
    return growByLevel(base, coe, quality, level, farClose);
}

int GameConst::getBattleValue(int level, int quality) const
{
    return level + getQualityBonus(quality) + 9;
}

int GameConst::getRandom3Quality()
{
    const int v = static_cast<int>(engine::Random::uniform() * 10.0f);
    return v <= 4 ? 1 : (v <= 8 ? 2 : 3);
}

int GameConst::getRandom5Quality()
{
    const int v = static_cast<int>(engine::Random::uniform() * 100.0f);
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
