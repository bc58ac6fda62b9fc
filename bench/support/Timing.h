#pragma once

#include <chrono>

// How every benchmark here reads the clock.
namespace bench {

double millisecondsSince(std::chrono::steady_clock::time_point start);
// The CPU time this process has used, in seconds: what a headless run costs, whatever else the
// machine does meanwhile.
double processCpuSeconds();

// How long `work` took, in milliseconds.
template <typename Work>
double timeMs(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return millisecondsSince(start);
}

} // namespace bench
