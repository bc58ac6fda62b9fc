#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BenchOutput.h"
#include "FreshInstall.h"
#include "SceneFrame.h"
#include "engine/base/LogCapture.h"

namespace bench {

// The game as a benchmark measures it: on a fresh install of its own (or one prepared for the
// measurement), silent audio, the director at the game's 960x720 design size and no renderer of
// its own (each frame is drawn on the renderer being measured), the game's scenes known to the
// scene flow, the game's log lines formatted as on a device but kept off the terminal. Leaving
// puts the director, the pool and the music back as they were.
class BenchGame {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 720;

    // On a fresh install of the shipped files in a folder of this run named after `name`.
    BenchGame(const std::filesystem::path& assets, const std::string& name);
    // On an install the benchmark has prepared.
    explicit BenchGame(std::unique_ptr<FreshInstall> install);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    const FreshInstall& install() const { return *m_install; }
    // The map's and the board's teaching pictures seen, in the store and in the player's state
    // read from it at the start: while the board's teaching stands, Start, the sort buttons and
    // drags do nothing.
    void skipTeaching();
    engine::LogCapture& logLines() { return m_logLines; }
    // Where the frames are drawn, at the director's design size; null (with a line on stderr)
    // when this kind cannot be made here.
    std::unique_ptr<BenchOutput> openOutput(BenchOutput::Kind kind, BenchOutput::Raw raw = BenchOutput::Raw::None) const;
    // Frames that are not measured (a warm-up, a fade running out): updated only.
    void advance(int frames);
    // One measured frame on `renderer` (see timedFrame).
    FrameTimes frame(engine::SdlRenderer& renderer, const std::function<void()>& input = {});

private:
    std::unique_ptr<FreshInstall> m_install;
    engine::LogCapture m_logLines;
};

} // namespace bench
