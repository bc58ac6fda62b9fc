#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/renderer/SdlRenderer.h"

struct SDL_Renderer;
struct SDL_Window;

// Where a benchmark draws its frames, each with a raw SDL renderer of the same kind beside the
// engine's, so that the engine is always compared with SDL doing the same work:
// - the offscreen software renderer (headless runs, tests and screenshots),
// - SDL's software renderer on a window,
// - the window's default renderer (what a player's window gets: accelerated where there is one).
// The window kinds need a display; under none (a server, CI) run the benchmark with xvfb-run.
class BenchOutput {
public:
    enum class Kind { Offscreen, WindowSoftware, WindowDefault };
    // Whether SDL's own renderer of the same kind is made beside the engine's, for benchmarks that
    // compare the two.
    enum class Raw { Beside, None };

    // The kinds that can be made here: the window ones only where SDL finds a display (a line
    // on stderr says why they are left out otherwise).
    static std::vector<Kind> available();
    // "offscreen", "window-software", "window-default"; false for any other name.
    static bool kindByName(const std::string& name, Kind& kind);
    static const char* kindName(Kind kind);
    // Takes "--renderer <kind>" out of the arguments into `chosen` (left empty when there is none);
    // false, with a line on stderr, for a kind of no such name.
    static bool takeKind(int& argc, char** argv, std::optional<Kind>& chosen);
    // Runs `program` with `args` and "--renderer <kind>", once per available kind, each in a
    // process of its own, as a player's game makes one renderer in its life: a software OpenGL
    // renderer made after another renderer in the same process drew up to twice as slowly. The
    // worst exit status of the runs: 0 when every run met its goals, 1 when one missed one, 2 when
    // one could not measure.
    static int runEachKind(const std::string& program, const std::vector<std::string>& args);
    // Null (with a line on stderr) when this kind cannot be made.
    static std::unique_ptr<BenchOutput> create(Kind kind, int width, int height, Raw raw = Raw::None);
    ~BenchOutput();
    BenchOutput(const BenchOutput&) = delete;
    BenchOutput& operator=(const BenchOutput&) = delete;

    Kind kind() const { return m_kind; }
    // "offscreen software", "window software", "window opengl", ...
    std::string name() const;
    engine::SdlRenderer& engineRenderer() { return *m_engine; }
    // SDL's own renderer for the raw path, on a window of its own for the window kinds; null
    // unless made with Raw::Beside.
    SDL_Renderer* rawRenderer() const { return m_raw; }
    // Waits until the renderer has drawn everything it was handed. An OpenGL renderer draws
    // after the calls return (under a software OpenGL on other threads), so a timing that does not
    // wait bills one path's drawing to whichever is measured next.
    static void finish(SDL_Renderer* renderer);
    // The raw path's picture in memory: offscreen with Raw::Beside only (a window's frame is not kept).
    struct SDL_Surface* rawSurface() const { return m_rawSurface; }

private:
    BenchOutput(Kind kind) : m_kind(kind) {}
    bool open(int width, int height, Raw raw);
    static bool startVideo();
    static SDL_Window* openWindow(int width, int height);

    Kind m_kind;
    SDL_Window* m_engineWindow = nullptr;
    SDL_Window* m_rawWindow = nullptr;
    struct SDL_Surface* m_rawSurface = nullptr;
    std::unique_ptr<engine::SdlRenderer> m_engine;
    SDL_Renderer* m_raw = nullptr;
};
