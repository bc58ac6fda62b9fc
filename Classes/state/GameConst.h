#pragma once

#include <memory>
#include <string>

#include "Classes/state/CalendarBacklog.h"
#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"

namespace engine {
struct BMFontData;
}

// Calendar speed: the map adds 1/3 (X1) or 2/3 (X2) to the day progress per frame.
enum SPEED_UP {
    SPEED_UP_X1 = 0,
    SPEED_UP_X2 = 1,
};

// Experience a level needs before the next one, indexed by the player level.
inline constexpr int EXP_TABLE[20] = {0,    100,  350,   788,   1444,  2346,  3519,  4985,  6766,  8880,
                                      11347, 14184, 17407, 21034, 25079, 29586, 34574, 40061, 46065, 52601};

inline constexpr int kMaxGameLevel = 15;
inline constexpr int kDaysPerMonth = 30;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kFirstYear = 1700;

// The settings keys of the numbers the player state keeps.
inline constexpr const char* kKeyExp = "exp";
inline constexpr const char* kKeyLevel = "level";
inline constexpr const char* kKeyCoin = "coin";
inline constexpr const char* kKeyDiamond = "diamond";
inline constexpr const char* kKeyDay = "time_day";
inline constexpr const char* kKeyMonth = "time_month";
inline constexpr const char* kKeyYear = "time_year";

// The one player-state object: economy, experience and level, calendar, marks and pending flags,
// hero unlocks, the battle cache that carries a battle from the map to the board and the battle,
// and the hero formulas. What must survive a restart is mirrored in the settings store.
class GameConst {
public:
    // The day progress at which a day passes.
    static constexpr float kDayComplete = 100.0f;

    static GameConst* shareConst();
    // Drops the instance so that the next shareConst() builds it again from the settings store
    // and the database, as a restart of the game would.
    static void destroyInstance();

    int m_nBattleType = 0;
    int m_nBattleLevelId = 1000;
    int m_nFrameWidth = 960;
    int m_nFrameHeight = 720;
    int m_nDesignWidth = 960;
    int m_nDesignHeight = 720;
    bool m_bSound = true;
    bool m_bMusic = true;
    int m_nSaveId = 0;
    int m_nTaskType = 0;
    int m_nTaskDifficulty = 1;
    int m_nTaskIndex = 0;
    int m_nUnlockHeroId = 100;
    int m_nAwardExp = 0;
    int m_nAwardCoin = 0;
    int m_nAwardDiamond = 0;
    int m_nExpendCoin = 0;
    int m_nExpendDay = 0;
    bool m_bHeroUnlock[7] = {};
    bool m_bQualityUnlock = false;
    bool m_bNewHeroPending = false;
    bool m_bLevelUpPending = false;
    bool m_bTeachMap = true;
    bool m_bTeachBattle = true;

    // Economy. Spending refuses without change when the balance is short.
    void addGameCoin(int n);
    bool expendCoin(int n);
    void addGameDiamond(int n);
    bool expendDiamond(int n);
    int getGameCoin() const { return m_nGameCoin; }
    int getGameDiamond() const { return m_nGameDiamond; }
    static int getCityOccupyTaxCnt();

    // Experience and level.
    bool addExpUpdate(int n);
    void updateLevel();
    int getExpUpdateValue() const;
    int getTheGameLevel() const { return m_nGameLevel; }
    int getTheGameExp() const { return m_nGameExp; }
    int getTheGameExpPercent() const;
    void showLevelUpBound(bool on);
    bool isShowLevelUpBound() const { return m_bShowLevelUpMsgBound; }

    // Calendar.
    void expendDay(int n);
    void expendMonth();
    int getTimeYear() const { return m_nTimeYear; }
    int getTimeMonth() const { return m_nTimeMonth; }
    int getTimeDay() const { return m_nTimeDay; }
    SPEED_UP getSpeedUp() const { return m_eSpeedUp; }
    void setSpeedUp(SPEED_UP speed) { m_eSpeedUp = speed; }
    void addSpeedUpPro(float progress);
    int getTimeLoadingPre() const { return static_cast<int>(m_fTimeLoadingPre); }
    void resetTimeLoadingPre() { m_fTimeLoadingPre = 0.0f; }
    // Month changes and taxes posted while nothing observed them, for the next map to handle.
    CalendarBacklog& getCalendarBacklog() { return m_calendarBacklog; }

    // Marks and flags.
    void setNewTaskMark(bool on);
    void setNewEmployMark(bool on);
    void setNewRoleMark(bool on);
    void setNewTalentMark(bool on);
    bool isNewTaskMark() const { return m_bNewTaskMark; }
    bool isNewEmployMark() const { return m_bNewEmployMark; }
    bool isNewRoleMark() const { return m_bNewRoleMark; }
    bool isNewTalentMark() const { return m_bNewTalentMark; }
    bool isFirstPlayGame() const { return m_bFirstPlay; }
    // The end picture owed after the final conquest, kept on disk so that a kill before the map
    // shows it does not lose it.
    void setGameEndPending(bool on);
    bool isGameEndPending() const { return m_bGameEndPending; }
    void setFirstPlayGame(bool on);
    bool isSystemLoadingRes() const { return m_bSystemLoadingRes; }
    void setSystemLoadingRes(bool on) { m_bSystemLoadingRes = on; }

    // Battle cache.
    void clearCache();
    // The seven hero unlock flags and the all-qualities flag read again, after a victory unlocked one.
    void refreshHeroUnlocks() { readUnlockFlags(); }

    // The map's UI root, handed over from the loading scene: one set, then exactly one get, which
    // passes the kept reference to the current frame's pool.
    void setLayoutUINode(engine::Node* node);
    engine::Node* getLayoutUINode();

    // Asset names and texts.
    std::string getStringByHeroId(int heroId, int quality) const;
    std::string getCityURlByCityId(int levelId) const;
    std::string getTheHeroName(int quality) const;
    // Word wrapping (WordWrap) for labels of the English bitmap font.
    std::string getStringMultiline(const char* text, int width, int minRoom);

    // Task army helpers.
    void select(int n, int k, const int* src, int* dst) const;
    int getValueRotate4X4(int u) const;

    // Hero formulas (HeroFormula), under the names the game's design gives them.
    int getHeroLife(int base, float coe, int quality, int level, int farClose) const;
    int getAttack(int base, float coe, int quality, int level, int farClose) const;
    int getBattleValue(int level, int quality) const;
    float getQualityCoe(int quality) const;
    static int getQualityBonus(int quality);
    static int getRandom3Quality();
    static int getRandom5Quality();

    GameConst(const GameConst&) = delete;
    GameConst& operator=(const GameConst&) = delete;
    ~GameConst();

private:
    GameConst();
    void readUnlockFlags();
    void readSettings();
    void storeDate();

    bool m_bNewTaskMark = false;
    bool m_bNewEmployMark = false;
    bool m_bNewRoleMark = false;
    bool m_bGameEndPending = false;
    bool m_bNewTalentMark = false;
    bool m_bFirstPlay = true;
    std::unique_ptr<engine::BMFontData> m_pMeasureLabel;  // the font text widths are measured with
    int m_nGameLevel = 1;
    int m_nGameExp = 0;
    int m_nGameCoin = 3000;
    int m_nGameDiamond = 30;
    int m_nTimeDay = 1;
    int m_nTimeMonth = 1;
    int m_nTimeYear = kFirstYear;
    SPEED_UP m_eSpeedUp = SPEED_UP_X1;
    float m_fTimeLoadingPre = 0.0f;
    bool m_bShowLevelUpMsgBound = false;
    engine::RefPtr<engine::Node> m_pLayoutUINode;
    bool m_bSystemLoadingRes = false;
    CalendarBacklog m_calendarBacklog;
};
