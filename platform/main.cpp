/*
 * Blocks the termination signals before anything else runs, turns the command line into options,
 * answers help and version requests on stdout, and otherwise hands the options to the frame loop,
 * whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopLoop.h"
#include "LaunchOptions.h"
#include "TerminationWatch.h"

int main(int argc, char** argv)
{
    TerminationWatch::start();
    std::string error;
    const auto options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "zorvanel: %s\n", error.c_str());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(LaunchOptions::usage().c_str(), stdout);
        return 0;
    }
    if (options->showVersion) {
        std::printf("zorvanel %s\n", ZORVANEL_VERSION);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // In a page main returns while the browser goes on running the loop's frames.
    static DesktopLoop loop(*options);
    // Static storage keeps the loop alive after main has returned.
    return loop.run();
#else
    return DesktopLoop(*options).run();
#endif
}
