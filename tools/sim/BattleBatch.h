#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BattleSimulator.h"
#include "SimOptions.h"

// What a run of battles gives: the formation that fought and every battle's outcome.
struct BatchResult {
    std::array<std::string, formation::kSlots> slots;  // BattleSimulator::slotText of each slot
    std::vector<BattleOutcome> outcomes;  // battle i was seeded with seed + i
    LogDigest log;  // the warnings and errors of every process of the run

    // Lanes (counted from 1) without a hero: the board would refuse to start such a battle.
    std::string emptyLanes() const;
};

// Runs the battles of one set of options: all in this process, or shared out over forked worker
// processes (the game's singletons allow no threads). Battle i is always seeded with seed + i and
// the outcomes come back in battle order, so the figures never depend on the number of jobs.
class BattleBatch {
public:
    static std::optional<BatchResult> run(const SimOptions& options, std::string& error);

    // One outcome as a line of text, and back (the workers hand their outcomes over as lines).
    static std::string encode(int battle, const BattleOutcome& outcome);
    static bool decode(const std::string& line, int& battle, BattleOutcome& outcome);

private:
    static std::optional<BatchResult> runHere(const SimOptions& options, std::string& error);
    static std::optional<BatchResult> runForked(const SimOptions& options, std::string& error);
    static BatchResult describe(const BattleSimulator& simulator);
    // A worker's whole life: fights battles job, job + jobs, ... and writes them to `file`.
    static int work(const SimOptions& options, int job, const std::string& file);
};
