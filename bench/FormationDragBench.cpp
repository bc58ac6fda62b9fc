// A drag on the formation board with a 100-hero roster, on the offscreen 960x720 software renderer.
// The roster has 100 rows (every hero type at every quality, several times over), so the all-heroes
// list holds 100 buttons and the three type lists 100 between them. Measured, each on its own:
// one step of a drag from the roster (the touch moving the ghost) with the frame it lands in
// (update and drawing), and one drop onto an occupied slot, which places the hero, sends the
// previous one back and lays the four lists out again. Medians are printed against the 1 ms a
// drag step may take.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "Timing.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/Widget.h"

namespace fs = std::filesystem;
using bench::median;
using bench::millisecondsSince;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr int kRosterRows = 100;
constexpr double kStepBudgetMs = 1.0;

fs::path prepareInstall(const fs::path& assets)
{
    const fs::path folder = bench::freshInstall(assets, "formation-drag");
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
    DBHelper::OpenSaveDB();
    DBHelper::excute("DELETE FROM hero_package");
    for (int row = 0; row < kRosterRows; ++row) {
        DBHelper::excute("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (" + std::to_string(row + 1) +
                         ", " + std::to_string(100 + row % 7) + ", " + std::to_string(1 + row / 7 % 5) + ", 2)");
    }
    DBHelper::CloseDB();
    return folder;
}

} // namespace

// bench_FormationDragBench [measured steps] — the asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int measured = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    const fs::path folder = prepareInstall(fs::path(ZORVANEL_ASSET_DIR));
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    engine::LogCapture logLines;
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
    Tables::getTables()->refreshTablePackAllDate();
    GameConst::shareConst()->m_nBattleType = 0;
    GameConst::shareConst()->m_nBattleLevelId = 1060;

    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::create(kWidth, kHeight);
    if (!renderer) {
        std::fprintf(stderr, "no offscreen renderer\n");
        return 2;
    }
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    renderer->setDesignSize(director->getDesignSize());
    director->setRenderer(renderer.get());
    director->runWithScene(BattleScene::scene());
    engine::ui::UiTestDriver ui;
    ui.advanceFrames(2);
    ui.tap("btn_pop");
    ui.advanceFrames(40);
    const int listed = static_cast<int>(HeroManager::shareManager()->getArrayAllHeroes().size());

    const engine::Vec2 slot = ui.find("hero_group/slot0")->getWorldCenter();
    std::vector<double> steps, frames, drops;
    for (int i = 0; i < measured; ++i) {
        // Two heroes of the first row take turns on slot 0: every drop sends the other one back.
        const std::string name = "hero_" + std::to_string(HeroManager::shareManager()->getArrayAllHeroes()[i % 2]->getTableId());
        if (!ui.press(name)) {
            std::fprintf(stderr, "cannot press %s\n", name.c_str());
            return 2;
        }
        const engine::Vec2 from = ui.find(name)->getWorldCenter();
        const engine::Vec2 to = slot + engine::Vec2(static_cast<float>(i % 5), 0);
        const auto step = std::chrono::steady_clock::now();
        ui.moveTo(from + (to - from) * 0.5f);
        steps.push_back(millisecondsSince(step));
        const auto frame = std::chrono::steady_clock::now();
        ui.advanceFrames(1);
        frames.push_back(millisecondsSince(frame));
        ui.moveTo(to);
        const auto drop = std::chrono::steady_clock::now();
        ui.release(to);
        drops.push_back(millisecondsSince(drop));
        ui.advanceFrames(1);
        logLines.clear();
    }
    const double step = median(steps);
    const double frame = median(frames);
    const double drop = median(drops);
    std::printf("formation drag, %d roster rows (%d in the all-heroes list), %d steps\n", kRosterRows, listed, measured);
    std::printf("  drag step (the touch moving the ghost): median %.4f ms (%.1f %% of %.1f ms)\n", step,
                100.0 * step / kStepBudgetMs, kStepBudgetMs);
    std::printf("  the frame it lands in, updated and drawn: median %.3f ms (%.0f %% of 16.7 ms)\n", frame,
                100.0 * frame / bench::kFrameBudgetMs);
    std::printf("  drop onto an occupied slot: median %.3f ms (%.0f %% of %.1f ms)\n", drop,
                100.0 * drop / kStepBudgetMs, kStepBudgetMs);
    director->reset();
    director->setRenderer(nullptr);
    fs::remove_all(folder);
    return step <= kStepBudgetMs && drop <= kStepBudgetMs ? 0 : 1;
}
