/*
 * Fights a batch of battles, either in this process or over forked workers, and returns outcomes
 * in battle order. A forked run gives each worker a text file in a temporary folder: the worker
 * builds its own simulator, fights its share and writes outcomes and logs as lines. The parent
 * waits for all workers, then reads the files in job order and puts each outcome at its battle's
 * index. encode() and decode() are the two ends of that hand-over and must change together. The
 * result is given only when every worker succeeded and every battle was reported.
 */
#include "BattleBatch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// First words of the worker lines that are not outcomes. Outcome lines begin with a number, so the
// two cannot be confused.
constexpr const char* kFormationLine = "formation";
constexpr const char* kErrorLine = "error";
constexpr int kWorkerFailed = 3;

} // namespace

std::string BatchResult::emptyLanes() const
{
    std::string lanes;
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        // The slots of a lane lie side by side, so lane 2 starts at 2 * kColumns. Locked and empty
        // slots both count as having no hero; if lanes 0 and 2 have none, the text is "1, 3".
        const auto first = slots.begin() + lane * formation::kColumns;
        if (std::all_of(first, first + formation::kColumns,
                        [](const std::string& slot) { return slot == "-" || slot == "#"; })) {
            lanes += (lanes.empty() ? "" : ", ") + std::to_string(lane + 1);
        }
    }
    return lanes;
}

std::optional<BatchResult> BattleBatch::run(const SimOptions& options, std::string& error)
{
    // A single battle gains nothing from a fork, so it stays here even when more jobs are asked
    // for.
    return options.jobs > 1 && options.battles > 1 ? runForked(options, error) : runHere(options, error);
}

BatchResult BattleBatch::describe(const BattleSimulator& simulator)
{
    BatchResult result;
    for (int slot = 0; slot < formation::kSlots; ++slot) {
        result.slots[static_cast<std::size_t>(slot)] = simulator.slotText(slot);
    }
    return result;
}

std::optional<BatchResult> BattleBatch::runHere(const SimOptions& options, std::string& error)
{
    std::unique_ptr<BattleSimulator> simulator = BattleSimulator::create(options, error);
    if (!simulator) {
        return std::nullopt;
    }
    BatchResult result = describe(*simulator);
    for (int battle = 0; battle < options.battles; ++battle) {
        result.outcomes.push_back(simulator->fight(options.seed + battle));
    }
    // Set-up log first, then battle log: the same order in which worker 0 writes them.
    result.log.merge(simulator->setUpLog());
    result.log.merge(simulator->battleLog());
    return result;
}

// The battle number leads because workers finish in no fixed order. Battle 4, ended after 1200
// frames without being cut, starts "4 1200 0", followed by the values of the lanes, the heroes
// left and the enemies left.
std::string BattleBatch::encode(int battle, const BattleOutcome& outcome)
{
    std::ostringstream line;
    line << battle << ' ' << outcome.frames << ' ' << (outcome.cut ? 1 : 0);
    for (const auto* values : {&outcome.lanes, &outcome.heroesLeft, &outcome.enemiesLeft}) {
        for (int value : *values) {
            line << ' ' << value;
        }
    }
    return line.str();
}

bool BattleBatch::decode(const std::string& line, int& battle, BattleOutcome& outcome)
{
    std::istringstream in(line);
    int cut = 0;
    in >> battle >> outcome.frames >> cut;
    outcome.cut = cut != 0;
    for (auto* values : {&outcome.lanes, &outcome.heroesLeft, &outcome.enemiesLeft}) {
        for (int& value : *values) {
            in >> value;
        }
    }
    // A stream that has failed once stays failed, so this one test covers every value above,
    // including a line that ends too early.
    return static_cast<bool>(in);
}

int BattleBatch::work(const SimOptions& options, int job, const std::string& file)
{
    std::ofstream out(file);
    std::string error;
    std::unique_ptr<BattleSimulator> simulator = BattleSimulator::create(options, error);
    if (!simulator) {
        // The reason travels through the file, since a worker's memory is not shared with the
        // parent; the exit code marks the failure.
        out << kErrorLine << ' ' << error << '\n';
        return kWorkerFailed;
    }
    // All workers hold the same formation, so one description is enough.
    if (job == 0) {
        const BatchResult described = describe(*simulator);
        out << kFormationLine;
        for (const std::string& slot : described.slots) {
            out << ' ' << slot;
        }
        out << '\n';
    }
    // Striding by the number of jobs shares out the battles without overlap: with 3 jobs and 8
    // battles, job 1 fights 1, 4 and 7. A job numbered past the last battle fights none and still
    // succeeds.
    for (int battle = job; battle < options.battles; battle += options.jobs) {
        out << encode(battle, simulator->fight(options.seed + battle)) << '\n';
    }
    // Every worker sets up the same way; the first one speaks for all of them.
    if (job == 0) {
        simulator->setUpLog().write(out);
    }
    simulator->battleLog().write(out);
    // A failed write, such as on a full disk, must not pass for a finished job.
    return out.good() ? 0 : kWorkerFailed;
}

std::optional<BatchResult> BattleBatch::runForked(const SimOptions& options, std::string& error)
{
    // The process id keeps runs going on at the same time out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("zorvanel-sim-" + std::to_string(::getpid()) + "-jobs");
    fs::create_directories(folder);
    std::vector<pid_t> workers;
    for (int job = 0; job < options.jobs; ++job) {
        const std::string file = (folder / std::to_string(job)).string();
        // The parent has built no simulator on this path, so each worker sets up the game's
        // singletons for itself.
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The worker leaves without running the parent's exit handlers.
            ::_exit(work(options, job, file));
        }
        if (pid < 0) {
            // Workers already started are still waited for below, and the folder is still removed.
            error = "cannot start worker processes; try --jobs 1";
            break;
        }
        workers.push_back(pid);
    }
    // The error text must come in empty, because any text in it counts as a failure here.
    bool failed = !error.empty();
    for (pid_t pid : workers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    BatchResult result;
    result.outcomes.resize(static_cast<std::size_t>(options.battles));
    // A default outcome looks like a real one, so arrival is recorded apart from the values.
    std::vector<bool> seen(result.outcomes.size(), false);
    for (std::size_t job = 0; job < workers.size(); ++job) {
        std::ifstream in(folder / std::to_string(job));
        std::string line;
        while (std::getline(in, line)) {
            // The digest gets the first look at each line; only what it does not take is read as
            // an error, formation or outcome.
            if (result.log.read(line)) {
                continue;
            }
            if (line.starts_with(kErrorLine)) {
                error = line.substr(std::string(kErrorLine).size() + 1);
            } else if (line.starts_with(kFormationLine)) {
                std::istringstream slots(line.substr(std::string(kFormationLine).size()));
                for (std::string& slot : result.slots) {
                    slots >> slot;
                }
            } else {
                int battle = -1;
                BattleOutcome outcome;
                if (decode(line, battle, outcome) && battle >= 0 && battle < options.battles) {
                    result.outcomes[static_cast<std::size_t>(battle)] = outcome;
                    seen[static_cast<std::size_t>(battle)] = true;
                }
            }
        }
    }
    std::error_code ignored;
    // Removal comes before the verdict so that failed runs leave no folder either; a failed
    // removal does not change the result.
    fs::remove_all(folder, ignored);
    if (failed || std::find(seen.begin(), seen.end(), false) != seen.end()) {
        if (error.empty()) {
            error = "a worker process failed; try --jobs 1";
        }
        return std::nullopt;
    }
    return result;
}
