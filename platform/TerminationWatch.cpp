#include "TerminationWatch.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace TerminationWatch {

namespace {

std::atomic<int> g_signal{0};

sigset_t endingSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

const char* nameOf(int signal)
{
    return signal == SIGINT ? "SIGINT" : "SIGTERM";
}

// Only write(2): the main thread may be stuck holding stdio's lock.
[[noreturn]] void endNow(int signal, const char* why)
{
    char line[160];
    const int length = std::snprintf(line, sizeof line, "zorvanel: %s: %s\n", nameOf(signal), why);
    if (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, line, static_cast<size_t>(length));
        static_cast<void>(written);
    }
    ::_exit(128 + signal);
}

timespec timeLeftUntil(const timespec& deadline)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long nanoseconds = (deadline.tv_sec - now.tv_sec) * 1000000000LL + (deadline.tv_nsec - now.tv_nsec);
    nanoseconds = nanoseconds < 0 ? 0 : nanoseconds;
    return timespec{static_cast<time_t>(nanoseconds / 1000000000LL), static_cast<long>(nanoseconds % 1000000000LL)};
}

void watch()
{
    const sigset_t signals = endingSignals();
    int signal = 0;
    while (sigwait(&signals, &signal) != 0) {
    }
    g_signal = signal;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += kGraceMilliseconds / 1000;
    deadline.tv_nsec += (kGraceMilliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    for (;;) {
        const timespec left = timeLeftUntil(deadline);
        if (left.tv_sec == 0 && left.tv_nsec == 0) {
            endNow(signal, "the game was still busy after its grace time; ended without waiting for it");
        }
        const int again = sigtimedwait(&signals, nullptr, &left);
        if (again > 0) {
            endNow(again, "a second signal; ended at once");
        }
        // EAGAIN: the time is up, seen at the top; EINTR: waits on.
    }
}

// A process forked from the game (SDL shows its dialogs from one) has no watch: it takes the
// signals as usual, and ends when the game does instead of leaving a dialog nobody answers.
void inForkedChild()
{
    const sigset_t signals = endingSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

} // namespace

void start()
{
#ifndef __EMSCRIPTEN__  // a page gets no signals and has no threads to watch with
    const sigset_t signals = endingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    pthread_atfork(nullptr, nullptr, &inForkedChild);
    // SDL would otherwise put its own handlers in, turning the signals into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::thread(watch).detach();
#endif
}

bool isRequested()
{
    return g_signal.load() != 0;
}

int exitCode()
{
    return 128 + g_signal.load();
}

} // namespace TerminationWatch
