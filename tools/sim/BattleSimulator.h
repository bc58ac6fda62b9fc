#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/formation/FormationSlots.h"
#include "Classes/formation/SlotLocks.h"
#include "LogDigest.h"
#include "SimInstall.h"
#include "SimOptions.h"
#include "engine/base/LogCapture.h"

// How one battle ended.
struct BattleOutcome {
    static constexpr int kLanes = 5;

    std::array<int, kLanes> lanes{};        // 1 won, 2 lost, 0 still undecided when cut
    std::array<int, kLanes> heroesLeft{};   // units standing at the end, per lane
    std::array<int, kLanes> enemiesLeft{};
    int frames = 0;    // fighting frames until the last lane was decided (or the limit)
    bool cut = false;  // stopped at the frame limit

    int lanesWon() const;
    int lanesLost() const;
    // As the battle scene judges it: all lanes decided and more won than lost.
    bool won() const { return !cut && lanesWon() > lanesLost(); }

    bool operator==(const BattleOutcome& other) const = default;
};

// Fights battles headless on a throw-away install: the shipped data and unit animations, the
// game's own battle manager, lanes and units, fixed 1/60 s frames as fast as they run, no picture
// and no sound. The player's side and the enemy army are set up once from the options; every
// battle starts from the same formation and, for a task, generates its army anew from the seed.
// One simulator at a time per process: the game's singletons are process-wide.
class BattleSimulator {
public:
    // Null, with a message for the user, when the options name something the data lacks.
    static std::unique_ptr<BattleSimulator> create(const SimOptions& options, std::string& error);
    ~BattleSimulator();
    BattleSimulator(const BattleSimulator&) = delete;
    BattleSimulator& operator=(const BattleSimulator&) = delete;

    BattleOutcome fight(long seed);

    // The package ids fighting in each slot, and the slots the battle locks.
    const formation::Slots& formation() const { return m_formation; }
    const SlotLocks& locks() const { return m_locks; }
    // "hero:quality" of a slot, "-" when empty, "#" when locked.
    std::string slotText(int slot) const;
    // The warnings and errors the game logged while setting up, and in the battles fought so far.
    const LogDigest& setUpLog() const { return m_setUpLog; }
    const LogDigest& battleLog() const { return m_battleLog; }

private:
    BattleSimulator(const SimOptions& options, std::unique_ptr<SimInstall> install);
    bool setUp(std::string& error);
    bool checkGameDatabase(std::string& error) const;
    static std::string gameDatabaseProblem();
    bool checkEnemy(std::string& error) const;
    bool checkHeroTypes(const std::vector<RosterEntry>& roster, std::string& error) const;
    bool setUpPlayer(std::string& error);
    bool installSave(std::string& error) const;
    void replaceRoster(const std::vector<RosterEntry>& roster) const;
    bool placeFormation(const FormationSlots& slots, std::string& error);
    static int packageIdOf(const Recruit& recruit);
    void setBattleKind() const;
    static void loadAnimations();
    void digestLog(LogDigest& digest);

    SimOptions m_options;
    std::unique_ptr<SimInstall> m_install;
    // The game logs every dodge and shot; a simulation keeps the console for its results and
    // reports only the warnings and errors among the lines.
    std::unique_ptr<engine::LogCapture> m_quiet;
    LogDigest m_setUpLog;
    LogDigest m_battleLog;
    formation::Slots m_formation{};
    SlotLocks m_locks;
};
