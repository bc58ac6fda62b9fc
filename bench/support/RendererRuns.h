#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BenchOutput.h"

namespace bench {

// The main of a benchmark measured on every renderer a player's frame can take, each in a
// process of its own: without "--renderer <kind>" among the arguments, prints `header` and runs
// this program again once per available kind with the same arguments, then says whether every
// run met its goals; with it, measures on that kind alone. `measure` gets the other arguments
// (the program's name left out) and returns 0 when its goals were met, 1 when one was not, 2
// when it could not measure. Returns the exit status for main. A benchmark that only prints
// figures (parts of a frame judged elsewhere) says so with Judged::Nothing.
enum class Judged { Goals, Nothing };
int runOnEveryRenderer(int argc, char** argv, const std::function<void()>& header,
                       const std::function<int(BenchOutput::Kind, const std::vector<std::string>&)>& measure,
                       Judged judged = Judged::Goals);

// runOnEveryRenderer for a benchmark that prints the frame table: its header is `title` and the
// table's columns.
int runFrameBench(int argc, char** argv, const std::string& title,
                  const std::function<int(BenchOutput::Kind, const std::vector<std::string>&)>& measure);

// The positional argument `index` (0 the first after the program's name) as a number, or
// `fallback` when there is none or it is "-".
int intArgument(const std::vector<std::string>& args, std::size_t index, int fallback);

} // namespace bench
