// The desktop window on a virtual display: each test is its own process (the game launches once
// per process), started by ctest under xvfb-run.
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "DesktopLoop.h"
#include "LetterboxRenderer.h"
#include "WindowPlacement.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/SdlRenderer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScreenWidth = 1280;  // the virtual display's, set where ctest starts it
constexpr int kScreenHeight = 1024;

struct PictureSize {
    int width = 0;
    int height = 0;
};

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_data = fs::temp_directory_path() / ("zorvanel-window-" + std::to_string(::getpid()));
        fs::remove_all(m_data);
        fs::create_directories(m_data);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override { fs::remove_all(m_data); }

    // Keys pressed before the first frame, as a player would press them.
    static void pressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }

    void rememberWindow(const WindowPlacement& placement) const
    {
        engine::UserDefault::getInstance()->setFilePath((m_data / engine::UserDefault::kFileName).string());
        placement.remember();
    }

    int runGame(std::vector<std::string> extra)
    {
        std::vector<std::string> args = {"--frames", "8", "--data-dir", m_data.string(), "--assets", ZORVANEL_ASSET_DIR};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        const auto options = LaunchOptions::parse(args, error);
        EXPECT_TRUE(options) << error;
        return DesktopLoop(*options).run();
    }

    std::vector<fs::path> screenshots() const
    {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_data / "screenshots", error)) {
            files.push_back(entry.path());
        }
        return files;
    }

    static PictureSize sizeOf(const fs::path& png)
    {
        SDL_Surface* picture = IMG_Load(png.string().c_str());
        if (!picture) return {};
        const PictureSize size{picture->w, picture->h};
        SDL_FreeSurface(picture);
        return size;
    }

    // What the settings store holds after the run, read back from its file.
    WindowPlacement storedWindow() const
    {
        engine::UserDefault::getInstance()->setFilePath((m_data / engine::UserDefault::kFileName).string());
        return WindowPlacement::restore(LaunchOptions{});
    }

    fs::path m_data;
};

TEST_F(DesktopWindowTest, F12SavesTheWindowsPictureInScreenshotsAndTheLogNamesTheFile)
{
    engine::LogCapture log;
    pressKey(SDLK_F12);
    ASSERT_EQ(runGame({"--window", "640x480"}), 0);
    const auto files = screenshots();
    ASSERT_EQ(files.size(), 1u) << log.text();
    EXPECT_EQ(files.front().extension(), ".png");
    const PictureSize size = sizeOf(files.front());
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 480);
    EXPECT_TRUE(log.contains("Screenshot saved to " + files.front().string())) << log.text();
}

TEST_F(DesktopWindowTest, TheWindowOpensAtTheSizeItWasLeftAndKeepsIt)
{
    WindowPlacement left;
    left.width = 800;
    left.height = 600;
    rememberWindow(left);
    pressKey(SDLK_F12);
    ASSERT_EQ(runGame({}), 0);
    const auto files = screenshots();
    ASSERT_EQ(files.size(), 1u);
    const PictureSize size = sizeOf(files.front());
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 600);
    const WindowPlacement stored = storedWindow();
    EXPECT_EQ(stored.width, 800);
    EXPECT_EQ(stored.height, 600);
}

TEST_F(DesktopWindowTest, WindowOnTheCommandLineWinsOverTheRememberedWindow)
{
    WindowPlacement left;
    left.width = 800;
    left.height = 600;
    left.fullscreen = true;
    rememberWindow(left);
    pressKey(SDLK_F12);
    ASSERT_EQ(runGame({"--window", "640x400"}), 0);
    const auto files = screenshots();
    ASSERT_EQ(files.size(), 1u);
    const PictureSize size = sizeOf(files.front());
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 400);
    const WindowPlacement stored = storedWindow();
    EXPECT_EQ(stored.width, 640);
    EXPECT_FALSE(stored.fullscreen);
}

TEST_F(DesktopWindowTest, ARememberedFullScreenStartsFullScreenAtTheDesktopsSize)
{
    WindowPlacement left;
    left.width = 800;
    left.height = 600;
    left.fullscreen = true;
    rememberWindow(left);
    pressKey(SDLK_F12);
    ASSERT_EQ(runGame({}), 0);
    const auto files = screenshots();
    ASSERT_EQ(files.size(), 1u);
    const PictureSize size = sizeOf(files.front());
    EXPECT_EQ(size.width, kScreenWidth);
    EXPECT_EQ(size.height, kScreenHeight);
    const WindowPlacement stored = storedWindow();
    EXPECT_TRUE(stored.fullscreen);
    EXPECT_EQ(stored.width, 800) << "leaving full screen returns to the window as it was";
}

TEST_F(DesktopWindowTest, TheDemoOpensItsOwnWindowRatherThanTheRememberedOne)
{
    WindowPlacement left;
    left.width = 800;
    left.height = 600;
    rememberWindow(left);
    pressKey(SDLK_F12);
    ASSERT_EQ(runGame({"--demo", "widgets"}), 0);
    const auto files = screenshots();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(sizeOf(files.front()).width, 960);
}

TEST_F(DesktopWindowTest, TheDemoLeavesTheRememberedWindowAlone)
{
    WindowPlacement left;
    left.width = 800;
    left.height = 600;
    rememberWindow(left);
    pressKey(SDLK_F11);
    ASSERT_EQ(runGame({"--demo", "widgets"}), 0);
    const WindowPlacement stored = storedWindow();
    EXPECT_EQ(stored.width, 800);
    EXPECT_FALSE(stored.fullscreen);
}

class FullscreenKeyTest : public DesktopWindowTest, public ::testing::WithParamInterface<std::pair<SDL_Keycode, Uint16>> {};

TEST_P(FullscreenKeyTest, TheKeySwitchesToFullScreenAndTheNextStartRemembersIt)
{
    pressKey(GetParam().first, GetParam().second);
    ASSERT_EQ(runGame({"--window", "640x480"}), 0);
    const WindowPlacement stored = storedWindow();
    EXPECT_TRUE(stored.fullscreen);
    EXPECT_EQ(stored.width, 640);
    EXPECT_EQ(stored.height, 480);
}

INSTANTIATE_TEST_SUITE_P(Keys, FullscreenKeyTest,
                         ::testing::Values(std::make_pair(SDLK_F11, KMOD_NONE), std::make_pair(SDLK_RETURN, KMOD_LALT)));

TEST_F(DesktopWindowTest, AResizedWindowShowsTheSamePictureScaledBetweenBars)
{
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 960, 720, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto backend = engine::SdlRenderer::createForWindow(window, false);
        SDL_Renderer* sdl = backend->getSdlRenderer();
        LetterboxRenderer renderer(std::move(backend));
        renderer.setDesignSize({960, 720});
        SDL_SetWindowSize(window, 1280, 480);
        // The display resizes the window's drawable a little later, as it would for a player.
        for (int frame = 0; frame < 3; ++frame) {
            SDL_Delay(30);
            SDL_PumpEvents();
            renderer.beginFrame({0, 0, 1, 1});
            renderer.endFrame();
        }
        const fs::path shot = m_data / "resized.png";
        renderer.captureNextFrame(shot.string());
        renderer.beginFrame({1, 0, 0, 1});
        // The whole window, read before it is shown: bars of 320 pixels at each side.
        auto pixelAt = [sdl](int x, int y) {
            Uint32 argb = 0;
            const SDL_Rect one{x, y, 1, 1};
            SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
            return argb & 0xffffffu;
        };
        EXPECT_EQ(pixelAt(319, 240), 0x000000u);
        EXPECT_EQ(pixelAt(320, 240), 0xff0000u);
        EXPECT_EQ(pixelAt(959, 240), 0xff0000u);
        EXPECT_EQ(pixelAt(960, 240), 0x000000u);
        renderer.endFrame();
        const PictureSize size = sizeOf(shot);
        EXPECT_EQ(size.width, 640) << "720 rows high at the design's 4:3";
        EXPECT_EQ(size.height, 480);
    }
    SDL_DestroyWindow(window);
}

} // namespace
