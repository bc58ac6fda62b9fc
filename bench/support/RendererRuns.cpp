/*
 * Splits a benchmark's main by whether a renderer kind was given: with one it measures directly,
 * without one it runs itself again per kind and reports on the combined result.
 */
#include "RendererRuns.h"

#include <cstdio>
#include <cstdlib>

#include "Goal.h"
#include "Report.h"

namespace bench {

int runOnEveryRenderer(int argc, char** argv, const std::function<void()>& header,
                       const std::function<int(BenchOutput::Kind, const std::vector<std::string>&)>& measure,
                       Judged judged)
{
    std::optional<BenchOutput::Kind> kind;
    if (!BenchOutput::takeKind(argc, argv, kind)) {
        return 2;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (kind) {
        return measure(*kind, args);
    }
    header();
    const int result = BenchOutput::runEachKind(argv[0], args);
    // Both 1 and 2 read as "not met" here; the line printed after it tells a failed measurement
    // from a missed goal.
    if (judged == Judged::Goals) {
        std::printf("every goal on every renderer: %s\n", verdict(result == 0));
    }
    if (result == 2) {
        std::printf("a renderer could not be measured\n");
    }
    return result;
}

int runFrameBench(int argc, char** argv, const std::string& title,
                  const std::function<int(BenchOutput::Kind, const std::vector<std::string>&)>& measure)
{
    const auto header = [&title] {
        std::printf("%s; each renderer in a process of its own\n", title.c_str());
        printFrameHeader();
    };
    return runOnEveryRenderer(argc, argv, header, measure);
}

int intArgument(const std::vector<std::string>& args, std::size_t index, int fallback)
{
    // atoi gives 0 for text that does not start with a number, so a word yields 0 and not the
    // fallback.
    return index < args.size() && args[index] != "-" ? std::atoi(args[index].c_str()) : fallback;
}

} // namespace bench
