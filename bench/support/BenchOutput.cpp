/*
 * Makes the renderers a benchmark draws on and runs a benchmark program once for each kind of
 * renderer. A parent process goes through runEachKind, which asks available() for the kinds and
 * hands each child its kind as an argument; the child reads it back with takeKind and passes it to
 * create. There, open builds the engine's renderer first and the raw one after it, because the raw
 * one on a window copies the driver the engine got. The window kinds depend on startVideo, whose
 * answer is kept for the life of the process.
 */
#include "BenchOutput.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/renderer/OffscreenRenderer.h"

extern char** environ;

namespace {

// SDL falls back to drivers that draw nowhere when no window system answers.
bool hasDisplay()
{
    // Null until a video driver is running, which counts as no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

std::string driverOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "?";
}

} // namespace

bool BenchOutput::startVideo()
{
    // A static initialised by a lambda runs once, so later calls from available() and open() get
    // the first answer again without a second line on stderr.
    static const bool started = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "no window renderers: SDL's video does not start (%s); run under xvfb-run\n",
                         SDL_GetError());
            return false;
        }
        if (!hasDisplay()) {
            std::fprintf(stderr, "no window renderers: no display (SDL's video driver is \"%s\"); run under xvfb-run\n",
                         SDL_GetCurrentVideoDriver());
            return false;
        }
        return true;
    }();
    return started;
}

std::vector<BenchOutput::Kind> BenchOutput::available()
{
    std::vector<Kind> kinds{Kind::Offscreen};
    if (startVideo()) {
        kinds.push_back(Kind::WindowSoftware);
        kinds.push_back(Kind::WindowDefault);
    }
    return kinds;
}

namespace {

// One table read in both directions, so a name that runEachKind writes is one that takeKind can
// read; a new kind needs its row here.
const struct {
    const char* name;
    BenchOutput::Kind kind;
} kKindNames[] = {{"offscreen", BenchOutput::Kind::Offscreen},
                  {"window-software", BenchOutput::Kind::WindowSoftware},
                  {"window-default", BenchOutput::Kind::WindowDefault}};

} // namespace

bool BenchOutput::kindByName(const std::string& name, Kind& kind)
{
    for (const auto& k : kKindNames) {
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    }
    return false;
}

const char* BenchOutput::kindName(Kind kind)
{
    for (const auto& k : kKindNames) {
        if (k.kind == kind) {
            return k.name;
        }
    }
    return "?";
}

bool BenchOutput::takeKind(int& argc, char** argv, std::optional<Kind>& chosen)
{
    // The bound leaves room for a value after the flag: a "--renderer" that comes last is not
    // matched and stays among the arguments. Only the first pair is taken out.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--renderer") != 0) {
            continue;
        }
        Kind kind{};
        if (!kindByName(argv[i + 1], kind)) {
            std::fprintf(stderr, "unknown renderer %s (offscreen, window-software or window-default)\n", argv[i + 1]);
            return false;
        }
        chosen = kind;
        // Closes the gap over the two words. With argc 5 and the flag at 2, argv[4] moves to
        // argv[2] and argc becomes 3. The terminating null is not moved, so go by argc afterwards.
        std::copy(argv + i + 2, argv + argc, argv + i);
        argc -= 2;
        return true;
    }
    return true;
}

int BenchOutput::runEachKind(const std::string& program, const std::vector<std::string>& args)
{
    constexpr int kCouldNotMeasure = 2;
    int worst = 0;
    for (Kind kind : available()) {
        std::vector<std::string> words{program};
        words.insert(words.end(), args.begin(), args.end());
        words.emplace_back("--renderer");
        words.emplace_back(kindName(kind));
        // These pointers lead into the strings of `words`, so it must be complete before they are
        // taken: a later insertion could move the strings and leave them dangling.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        // Sends out what this process has buffered before the child prints, so the output keeps
        // its order when stdout is a file or a pipe.
        std::fflush(stdout);
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            std::fprintf(stderr, "cannot run %s for the %s renderer\n", program.c_str(), kindName(kind));
            // A kind that cannot be started sets the worst result, but the remaining kinds still
            // run.
            worst = kCouldNotMeasure;
            continue;
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and counts as 2. Larger statuses are
        // capped, so an exit of 127 also comes out as 2, while 0 and 1 pass through unchanged.
        const int exit = WIFEXITED(status) ? WEXITSTATUS(status) : kCouldNotMeasure;
        worst = std::max(worst, std::min(exit, kCouldNotMeasure));
    }
    return worst;
}

std::unique_ptr<BenchOutput> BenchOutput::create(Kind kind, int width, int height, Raw raw)
{
    // Owned from the start, so when open fails halfway the destructor frees whatever had been made
    // by then.
    std::unique_ptr<BenchOutput> output(new BenchOutput(kind));
    if (!output->open(width, height, raw)) {
        return nullptr;
    }
    return output;
}

SDL_Window* BenchOutput::openWindow(int width, int height)
{
    SDL_Window* window = SDL_CreateWindow("Zorvanel bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, 0);
    if (!window) {
        std::fprintf(stderr, "cannot open a %dx%d window: %s\n", width, height, SDL_GetError());
    }
    return window;
}

// Returns false at the first thing that cannot be made and leaves the cleaning up to the
// destructor, which is why each handle starts as null.
bool BenchOutput::open(int width, int height, Raw raw)
{
    const bool withRaw = raw == Raw::Beside;
    if (m_kind == Kind::Offscreen) {
        m_engine = engine::OffscreenRenderer::create(width, height);
        if (withRaw) {
            m_rawSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            m_raw = m_rawSurface ? SDL_CreateSoftwareRenderer(m_rawSurface) : nullptr;
        }
    } else {
        if (!startVideo()) {
            return false;
        }
        m_engineWindow = openWindow(width, height);
        m_rawWindow = withRaw ? openWindow(width, height) : nullptr;
        if (!m_engineWindow || (withRaw && !m_rawWindow)) {
            return false;
        }
        // The engine asks for the window's renderer as the game does: the default kind gets the
        // game's own choice, and the raw path then the same SDL renderer by name.
        const bool software = m_kind == Kind::WindowSoftware;
        m_engine = engine::SdlRenderer::createForWindow(
            m_engineWindow, false, software ? engine::WindowRendererKind::Software : engine::WindowRendererKind::Auto);
        if (withRaw && m_engine) {
            // The hint is read when SDL creates a renderer, so it has to be set before the call
            // below. If the engine got "opengl", the raw renderer is asked for "opengl" too.
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driverOf(m_engine->getSdlRenderer()).c_str());
            m_raw = SDL_CreateRenderer(m_rawWindow, -1, 0);
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    }
    if (!m_engine || (withRaw && !m_raw)) {
        std::fprintf(stderr, "cannot make the %s renderers: %s\n", kindName(m_kind), SDL_GetError());
        return false;
    }
    // The hint is only a request, so the drivers actually obtained are compared; timings from two
    // different drivers would say nothing about the engine's own cost.
    if (withRaw && driverOf(m_engine->getSdlRenderer()) != driverOf(m_raw)) {
        std::fprintf(stderr, "the engine got SDL's %s renderer and the raw path %s: no comparison\n",
                     driverOf(m_engine->getSdlRenderer()).c_str(), driverOf(m_raw).c_str());
        return false;
    }
    return true;
}

BenchOutput::~BenchOutput()
{
    // Renderers go before the surface or window they draw on. The engine's is reset by hand
    // because members are destroyed only after this body, when its window would already be gone.
    m_engine.reset();
    if (m_raw) SDL_DestroyRenderer(m_raw);
    if (m_rawSurface) SDL_FreeSurface(m_rawSurface);
    if (m_engineWindow) SDL_DestroyWindow(m_engineWindow);
    if (m_rawWindow) SDL_DestroyWindow(m_rawWindow);
}

void BenchOutput::finish(SDL_Renderer* renderer)
{
    // Reading a pixel back makes the driver finish every draw before it.
    const SDL_Rect pixel{0, 0, 1, 1};
    // Room for exactly one ARGB8888 pixel, whose four bytes are also the row pitch passed below; a
    // larger rectangle would need a larger buffer.
    std::uint32_t value = 0;
    SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_ARGB8888, &value, sizeof value);
}

std::string BenchOutput::name() const
{
    const std::string driver = driverOf(m_engine->getSdlRenderer());
    return (m_kind == Kind::Offscreen ? "offscreen " : "window ") + driver;
}
