/*
 * Sets the game up for one measurement, runs its frames and takes the shared state down again.
 * Both constructors end in the one that takes a prepared install, so audio, director and scenes
 * are set up in one place. They work on process-wide singletons, so let one object go before
 * making the next: its destructor resets the director the other would be using.
 */
#include "BenchGame.h"

#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SceneRoster.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/SdlRenderer.h"

namespace bench {

BenchGame::BenchGame(const std::filesystem::path& assets, const std::string& name)
    : BenchGame(std::make_unique<FreshInstall>(assets, name))
{
}

BenchGame::BenchGame(std::unique_ptr<FreshInstall> install)
    : m_install(std::move(install))
{
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    SceneRoster::install();  // the scenes' changes (the board's doors, the fades) go through it, as in the game
}

BenchGame::~BenchGame()
{
    // This body runs before the members go, so the install and the log capture still stand while
    // the director and the pool let go of their objects.
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::AutoreleasePool::current().drain();
    MusicUtils::destroyInstance();
}

std::unique_ptr<BenchOutput> BenchGame::openOutput(BenchOutput::Kind kind, BenchOutput::Raw raw) const
{
    std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, kWidth, kHeight, raw);
    if (output) {
        output->engineRenderer().setDesignSize(engine::Director::getInstance()->getDesignSize());
    }
    return output;
}

void BenchGame::advance(int frames)
{
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        director->mainLoop();
        // Emptied every frame so the lines do not pile up over a long run; read logLines() before
        // the next frame.
        m_logLines.clear();
    }
}

FrameTimes BenchGame::frame(engine::SdlRenderer& renderer, const std::function<void()>& input)
{
    const FrameTimes times = timedFrame(renderer, input);
    // Cleared after the times are taken, so the clearing is not in them.
    m_logLines.clear();
    return times;
}

void BenchGame::skipTeaching()
{
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
    GameConst::shareConst()->m_bTeachBattle = false;
    GameConst::shareConst()->m_bTeachMap = false;
}

} // namespace bench
