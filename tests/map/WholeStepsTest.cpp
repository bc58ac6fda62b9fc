// Every step of play that changes both the settings file and save.db, cut at each of its writes
// as by a kill there (a statement of save.db refused, or the settings file left as it was from
// one flush on), then the game restarted on what the cut left: the player has the step's whole
// effect or none of it. The whole effect is what the same step leaves uncut from the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/battle/BattleSettlement.h"
#include "Classes/data/DBHelper.h"
#include "Classes/shell/InterFace.h"
#include "Classes/state/GameConst.h"
#include "DesktopHost.h"
#include "data/StatementFailure.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "tests/map/MapPanelFixture.h"

namespace {

namespace fs = std::filesystem;

// What a step may change, as the game reads it after a restart.
struct Figures {
    int coins, diamonds, exp, level, day, month, year;
    std::vector<std::string> cities, roster, offers, talents, tasks;

    bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& f)
{
    out << f.coins << " coins, " << f.diamonds << " diamonds, level " << f.level << " with " << f.exp << " exp, "
        << f.year << "-" << f.month << "-" << f.day << ", " << f.cities.size() << " cities, " << f.roster.size()
        << " roster rows";
    for (const auto* rows : {&f.roster, &f.offers, &f.talents, &f.tasks}) {
        out << " |";
        for (const std::string& row : *rows) out << " " << row;
    }
    return out;
}

std::vector<std::string> rowsOf(const std::string& sql)
{
    DBHelper::OpenSaveDB();
    RowList rows = DBHelper::GetTable(sql);
    DBHelper::CloseDB();
    std::vector<std::string> texts;
    for (const RowMap& row : rows) {
        std::string text;
        for (const auto& [column, value] : row) text += value + ",";
        texts.push_back(text);
    }
    return texts;
}

enum class Cut { STATEMENT, FLUSH };

struct Step {
    const char* name;
    std::function<void(GameDataFixture&)> prepare;  // the files before the launch
    int statements;                                 // writes of save.db the step makes, at most
};

class WholeStepsTest : public MapPanelFixture, public ::testing::WithParamInterface<std::tuple<int, Cut, int>> {
protected:
    Figures figures() const
    {
        const GameConst* s = GameConst::shareConst();
        return {s->getGameCoin(),
                s->getGameDiamond(),
                s->getTheGameExp(),
                s->getTheGameLevel(),
                s->getTimeDay(),
                s->getTimeMonth(),
                s->getTimeYear(),
                rowsOf("SELECT level_id, save0_status FROM level_status ORDER BY level_id"),
                rowsOf("SELECT hero_id, quality, num FROM hero_package ORDER BY id"),
                rowsOf("SELECT * FROM employ"),
                rowsOf("SELECT * FROM talent_city_status ORDER BY talent_city_id"),
                rowsOf("SELECT * FROM task_save ORDER BY task_type")};
    }

    void keepFiles()
    {
        fs::create_directories(m_folder / "kept");
        for (const char* name : {"settings.xml", "save.db"}) {
            fs::copy_file(m_folder / name, m_folder / "kept" / name, fs::copy_options::overwrite_existing);
        }
    }
    void putKeptFilesBack()
    {
        for (const char* name : {"settings.xml", "save.db"}) {
            fs::copy_file(m_folder / "kept" / name, m_folder / name, fs::copy_options::overwrite_existing);
        }
        restart();
    }

    // The step as a player takes it on the map, from the kept files; what a restart then finds.
    Figures runStep(const std::function<void()>& cutStart, const std::function<void()>& cutEnd)
    {
        putKeptFilesBack();
        enterMap();
        engine::Random::seed(77);
        cutStart();
        act(std::get<0>(GetParam()));
        cutEnd();
        restart();
        return figures();
    }

    void act(int step)
    {
        switch (step) {
        case 0:  // a hire
            tapAndSettle("btn_employ");
            tapAndSettle("btn_recruit");
            break;
        case 1:  // a site's fee and offers, with its six days
            tapAndSettle("btn_employ");
            tapAndSettle("select_0");
            break;
        case 2:  // a talent
            tapAndSettle("btn_talent");
            tapAndSettle("btn_unlock");
            break;
        case 3:  // the last day of month 5: the month with its tasks and offers, and the tax
        case 4:  // the last day of month 1: the month alone
            state()->addSpeedUpPro(100.0f);
            break;
        case 5:  // a reward video watched to its end, from the host as the launch installs it
            setCloseAnswer(DesktopHost::CloseAnswer::Confirm);
            InterFace::shareInterFace()->showVideoReward();
            ui().advanceFrames(DesktopHost::kVideoFrames);
            break;
        default: {  // a won battle: awards, cities, a hero unlocked, and its costs
            GameConst* s = state();
            s->m_nBattleType = 0;
            s->m_nBattleLevelId = 1000;
            s->m_nAwardExp = 130;
            s->m_nAwardCoin = 500;
            s->m_nAwardDiamond = 3;
            s->m_nExpendCoin = 200;
            s->m_nExpendDay = 40;
            BattleSettlement(*s).settle(5, 0);
            break;
        }
        }
    }
};

void setDate(int day, int month)
{
    engine::UserDefault::getInstance()->setIntegerForKey("time_day", day);
    engine::UserDefault::getInstance()->setIntegerForKey("time_month", month);
    engine::UserDefault::getInstance()->flush();
}

const Step kSteps[] = {
    {"hire",
     [](GameDataFixture&) {
         DBHelper::OpenSaveDB();
         DBHelper::excute("UPDATE employ SET employ_flag = 0, employ_tab0 = 100, employ_tab0_quality = 1, "
                          "employ_tab1 = 102, employ_tab1_quality = 1");
         DBHelper::CloseDB();
     },
     16},
    {"site", [](GameDataFixture&) {}, 15},
    {"talent", [](GameDataFixture&) {}, 11},
    {"tax",
     [](GameDataFixture&) {
         setDate(30, 5);
         DBHelper::updateLevelStatus(0, 1000, 5);
     },
     30},
    {"month", [](GameDataFixture&) { setDate(30, 1); }, 30},
    {"reward", [](GameDataFixture&) {}, 1},
    {"battle", [](GameDataFixture&) { setDate(1, 5); }, 30},
};

TEST_P(WholeStepsTest, LeavesTheWholeStepOrNothing)
{
    const auto [index, cut, at] = GetParam();
    const Step& step = kSteps[index];
    SCOPED_TRACE(std::string(step.name) + (cut == Cut::STATEMENT ? " cut at statement " : " cut at flush ") +
                 std::to_string(at));
    step.prepare(*this);
    enterMap();
    keepFiles();
    putKeptFilesBack();
    const Figures before = figures();

    const Figures whole = runStep([] {}, [] {});
    ASSERT_NE(whole, before) << "the step changes something";

    bool fired = true;
    std::unique_ptr<StatementFailure> failure;
    const Figures after = runStep(
        [&] {
            if (cut == Cut::STATEMENT) {
                failure = std::make_unique<StatementFailure>(at);
            } else {
                engine::UserDefault::getInstance()->refuseFlushesAfter(at - 1);
            }
        },
        [&] {
            if (failure) {
                fired = StatementFailure::fired();
                failure.reset();
            }
        });
    if (after != whole) {
        EXPECT_EQ(after, before) << "neither the whole step nor nothing; whole: " << whole;
    }
    if (!fired) {
        EXPECT_EQ(after, whole) << "a step not cut is whole";
    }
}

std::vector<std::tuple<int, Cut, int>> everyWrite()
{
    std::vector<std::tuple<int, Cut, int>> cuts;
    for (int index = 0; index < static_cast<int>(std::size(kSteps)); ++index) {
        for (int at = 1; at <= kSteps[index].statements; ++at) cuts.emplace_back(index, Cut::STATEMENT, at);
        for (int at = 1; at <= 3; ++at) cuts.emplace_back(index, Cut::FLUSH, at);
    }
    return cuts;
}

std::string nameOf(const ::testing::TestParamInfo<std::tuple<int, Cut, int>>& info)
{
    const auto [index, cut, at] = info.param;
    return std::string(kSteps[index].name) + (cut == Cut::STATEMENT ? "_statement" : "_flush") + std::to_string(at);
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, WholeStepsTest, ::testing::ValuesIn(everyWrite()), nameOf);

} // namespace
