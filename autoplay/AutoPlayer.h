#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "autoplay/MonthlyReport.h"
#include "autoplay/ScreenReader.h"
#include "autoplay/StuckWatch.h"
#include "engine/ui/UiTestDriver.h"

struct AutoPlayOptions {
    // Classic: the first policy, kept as it was so that its campaigns for a seed stay as they
    // were. Strategist: the policy for play and for the balance report (see the class comment).
    enum class Policy { Classic, Strategist };

    std::string reportPath;
    Policy policy = Policy::Strategist;
    int difficulty = -1;       // the level tapped on the camp selection; -1: as the screen offers it
    int months = 0;            // 0: play until the end picture; else this many in-game months
    int giveUpAfterYears = 30; // a campaign not won by then is a dead end (when playing to the end)
    long monthFrames = 0;      // frames of an in-game month at the slower speed; 0: the date is not watched
    long frames = 0;           // 0: no limit; else the player stops after this many frames
};

// Plays the game as a person would, through taps, drags and the back key on the running scene,
// reading only what the screen shows. Its policy: through the front end to the map; keep the
// clock at X2; close every card and pop-up; once a month choose a recruit site and hire the best
// offers it can pay; buy the talents it can pay; take a god's task when no city is worth attacking;
// scout each open city's board with the automatic formation and attack the one whose lane sums
// promise the most lanes, its strongest heroes moved to the front line; wait for money or the next month when none is worth it.
//
// The strategist plays the same turns, and further: it buys only the talents worth their price,
// in the order of their worth, saving for a dearer one of the same currency rather than buying a
// lesser one first; it hires at the site opened last, equal qualities told apart by their
// figures, and re-lists the offers when none is of the best quality the sites have shown; it sets
// its lanes against the enemy's by their sums (LaneMatch) and counts a board's promise that way;
// it takes both gods' tasks, the one of the most stars whose board promises a win; and it keeps
// back the price of the city it means to attack next, not of the dearest one it has seen.
class AutoPlayer {
public:
    // Exit codes of run().
    enum Outcome { kFinished = 0, kGameClosed = 1, kStuck = 3, kDeadEnd = 4, kReportFailed = 5 };

    // `frameStep` runs one frame of the game as the desktop loop does (false: none ran).
    AutoPlayer(AutoPlayOptions options, engine::ui::UiTestDriver::FrameStep frameStep);

    int run();

private:
    struct CityRecord {
        int attempts = 0;
        int wins = 0;
        std::string wonOn;  // the date of the first win
    };
    struct CityNote {
        bool occupied = false;
        long cost = -1;
        double score = -1.0;      // lanes the board promises, with the sums' ratio as a fraction
        int scoredVersion = -1;   // the roster the score was measured with
        int settledMonth = -1;    // the month it was judged not worth attacking
    };
    enum class Goal { Scout, Attack };

    bool act();
    bool actOnFrontEnd();
    bool actOnMap();
    bool actOnPopups();
    bool awaitEndPicture();
    void noteLostEndPicture();
    bool actOnRecruitment();
    static int qualityNamed(const std::string& name);
    // What the top bar shows.
    long coins() const;
    long diamonds() const;
    long battleReserve() const;
    bool actOnTasks();
    bool actOnTalents();
    bool actOnBoard();
    void boardOpened();
    bool actOnBattleEnd();
    bool actOnEndPicture();
    int chooseCity(bool& attack);
    bool bringIntoView(engine::ui::Widget& button);
    bool arrangeFronts();
    bool arrangeLanes();
    bool strategist() const { return m_options.policy == AutoPlayOptions::Policy::Strategist; }
    bool rerollPoorOffers(int bestOffered);
    long offerWorth() const;
    bool chooseGod();
    bool godLeftToTry();
    bool startTask();
    int taskStars() const;
    void noteCityBattle(bool won);
    double boardScore() const;
    bool bestAmongKnown(int levelId, double score) const;

    bool tap(const std::string& name, int framesAfter = 4);
    bool tapAt(const engine::Vec2& point, int framesAfter = 10);
    void wait(int frames);
    void noteRefusal(const engine::ui::UiCheck& check);
    void trace(const std::string& what) const;
    bool stepFrame();
    void noteMonth(const ScreenReader::Date& date);
    void writeMonth(const ScreenReader::Date& date);
    void writeEnd(const std::string& how);
    int stop(Outcome outcome, const std::string& message);
    int occupiedCount() const;

    AutoPlayOptions m_options;
    engine::ui::UiTestDriver::FrameStep m_frameStep;
    engine::ui::UiTestDriver m_ui;
    ScreenReader m_screen;
    StuckWatch m_watch;
    MonthlyReport m_report;

    bool m_actedThisFrame = false;
    bool m_done = false;
    int m_outcome = kFinished;
    long m_frames = 0;
    std::map<int, CityNote> m_cities;
    int m_target = -1;
    Goal m_goal = Goal::Scout;
    int m_rosterVersion = 0;
    int m_boardTries = 0;
    int m_frontDrags = 0;
    bool m_autoFilled = false;
    ScreenReader::Date m_date;
    ScreenReader::Date m_startDate;
    bool m_haveDate = false;
    bool m_conquered = false;
    long m_finalWonAt = -1;  // the frame the final city was won in this run
    int m_won = 0;
    int m_lost = 0;
    int m_hired = 0;
    int m_recruitedMonth = -1;
    int m_taskCheckedMonth = -1;
    int m_talentCheckedMonth = -1;
    int m_talentsBought = 0;
    int m_tasksWon = 0;
    bool m_inTask = false;
    bool m_difficultyTapped = false;
    bool m_lanesArranged = false;
    int m_rerolledMonth = -1;
    int m_bestQualitySeen = 0;  // the best quality the sites have offered
    int m_taskGod = 0;
    int m_taskStars = 0;
    std::map<int, int> m_godTriedMonth;          // god -> the month its tasks were last looked at
    std::map<std::pair<int, int>, int> m_tooHard; // (god, stars) -> the roster they were too many for
    std::map<int, CityRecord> m_record;
    std::string m_difficultyShown;
    std::vector<int> m_roster;
    std::string m_lastRefusal;
    std::string m_lastScene;
};
