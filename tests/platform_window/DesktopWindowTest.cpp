// The desktop window on a virtual display: each test is its own process (the game launches once
// per process), started by ctest under xvfb-run.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "DesktopLoop.h"
#include "LetterboxRenderer.h"
#include "NetWmIcon.h"
#include "WindowIcon.h"
#include "WindowPlacement.h"
#include "WmMinimumSize.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/SdlRenderer.h"

namespace fs = std::filesystem;

namespace {

// The remembered full-screen test expects a screenshot of exactly this size, so a change to the
// virtual display must be made here too.
constexpr int kScreenWidth = 1280;  // the virtual display's, set where ctest starts it
constexpr int kScreenHeight = 1024;

// Zero by default, so a picture that could not be loaded fails the size comparisons instead of
// matching one.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// The icon and the smallest size the game's window had at the moment it was first shown, noted
// from SDL's event watch while the game runs.
struct IconWhenShown {
    // Stays false when no show event reached a live window; the tests assert it first, since the
    // two readings below then mean nothing.
    bool shown = false;
    NetWmIcon icon;
    WmMinimumSize smallest;

    // SDL calls a watch as the event is added to the queue, so the window is read during the run
    // and not after it. The callback is a plain C function pointer, hence static, with the object
    // to fill passed as self.
    static int SDLCALL note(void* self, SDL_Event* event)
    {
        auto* seen = static_cast<IconWhenShown*>(self);
        // The first appearance counts: without the shown check, a window shown again later would
        // overwrite what the player saw first.
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN && !seen->shown) {
            if (SDL_Window* window = SDL_GetWindowFromID(event->window.windowID)) {
                seen->shown = true;
                seen->icon = NetWmIcon::of(window);
                seen->smallest = WmMinimumSize::of(window);
            }
        }
        // SDL ignores the result of a watch, unlike that of an event filter, so the event reaches
        // the game either way.
        return 1;
    }
};

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps tests running side by side in separate folders. Ids are reused, so
        // a folder left by an earlier process is cleared before the new one is made.
        m_data = fs::temp_directory_path() / ("zorvanel-window-" + std::to_string(::getpid()));
        fs::remove_all(m_data);
        fs::create_directories(m_data);
        // Needed before the game itself starts: the tests push keys into the event queue, add a
        // watch and ask for the video driver before they call runGame.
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
        // SDL copies the event into its queue, so the local may go out of scope; the key waits
        // there until the game reads its events.
        SDL_PushEvent(&event);
    }

    void rememberWindow(const WindowPlacement& placement) const
    {
        // The store is a singleton, so it has to point at this test's folder before anything is
        // written. Call this before runGame, which gets the same folder through --data-dir.
        engine::UserDefault::getInstance()->setFilePath((m_data / engine::UserDefault::kFileName).string());
        placement.remember();
    }

    // Runs the game in this process and returns its exit code, which the tests compare with 0. A
    // test's own options follow the common ones.
    int runGame(std::vector<std::string> extra, const std::string& assets = ZORVANEL_ASSET_DIR)
    {
        std::vector<std::string> args = {"--frames", "8", "--data-dir", m_data.string(), "--assets", assets};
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
        // With the error code, a folder that was never made gives an empty list instead of an
        // exception, so a missing screenshot shows up as a failed count.
        for (const auto& entry : fs::directory_iterator(m_data / "screenshots", error)) {
            files.push_back(entry.path());
        }
        return files;
    }

    // The size is copied out before the surface is freed; an unreadable file gives 0 x 0.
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
        // Default options carry no --window, which would win over the stored values and hide them.
        return WindowPlacement::restore(LaunchOptions{});
    }

    // The game run in a window, with the icon the window had when it was first shown.
    IconWhenShown runGameWatchingTheIcon(const std::string& assets = ZORVANEL_ASSET_DIR)
    {
        IconWhenShown seen;
        SDL_AddEventWatch(&IconWhenShown::note, &seen);
        EXPECT_EQ(runGame({"--window", "640x480"}, assets), 0) << "the window still opens and the game runs";
        // The watch holds the address of a local, so it must be gone before this method returns.
        // SDL finds it by the same pair of function and pointer that added it.
        SDL_DelEventWatch(&IconWhenShown::note, &seen);
        return seen;
    }

    // Holds the settings file, the screenshots and the replaced asset tree of one test; TearDown
    // deletes it whole.
    fs::path m_data;
};

// Needs SDL's video started, as SetUp does. The driver's name is null otherwise, and a std::string
// must not be built from null.
bool onX11()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string(driver) == "x11";
}

// The shipped icon as its file holds it, in the property's pixel layout.
NetWmIcon shippedIcon()
{
    SDL_Surface* loaded = IMG_Load((fs::path(ZORVANEL_ASSET_DIR) / WindowIcon::kFileName).c_str());
    if (!loaded) return {};
    // ARGB8888 packs each pixel into 32 bits with alpha in the highest byte, as NetWmIcon::argb
    // does, so the two pictures can be compared as whole vectors.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return {};
    NetWmIcon icon{argb->w, argb->h, {}};
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and may exceed 4 * w, so each row is found by byte offset and just
        // its w pixels are copied, without the padding.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        icon.argb.insert(icon.argb.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return icon;
}

TEST_F(DesktopWindowTest, TheWindowShowsTheShippedIconFromItsFirstAppearance)
{
    if (!onX11()) GTEST_SKIP() << "the icon is read back from the X server";
    const NetWmIcon shipped = shippedIcon();
    // A failed load gives 0 x 0 and stops here; otherwise an empty picture would match a window
    // that has no icon.
    ASSERT_EQ(shipped.width, 128) << "the shipped " << WindowIcon::kFileName;
    ASSERT_EQ(shipped.height, 128);
    const IconWhenShown seen = runGameWatchingTheIcon();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.icon.width, shipped.width);
    EXPECT_EQ(seen.icon.height, shipped.height);
    EXPECT_TRUE(seen.icon.argb == shipped.argb) << "the window shows the shipped picture, colours and all";
}

// The renderer may make the window again for itself; the window the player sees keeps its limit.
TEST_F(DesktopWindowTest, TheWindowCannotBeShrunkBelowTheSmallestUsableSize)
{
    // Off X the reading is 0 x 0, and the comparison would fail whatever the game did.
    if (!onX11()) GTEST_SKIP() << "the limit is read back from the X server";
    const IconWhenShown seen = runGameWatchingTheIcon();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.smallest.width, WindowPlacement::kSmallest);
    EXPECT_EQ(seen.smallest.height, WindowPlacement::kSmallest);
}

// The shipped tree with the icon replaced: links to everything else, so the game runs as usual.
struct IconFileCase {
    // Becomes the end of the test's name, where GoogleTest accepts letters, digits and
    // underscores, but no spaces.
    const char* name;
    std::string (*content)();  // null: no icon file at all
};

class BrokenIconTest : public DesktopWindowTest, public ::testing::WithParamInterface<IconFileCase> {
protected:
    // Builds the tree inside m_data, so TearDown removes it; remove_all deletes the links and
    // leaves their targets. Top-level entries are linked, so a folder comes along with all it
    // holds.
    fs::path assetsWithTheIcon(const IconFileCase& icon) const
    {
        const fs::path assets = m_data / "assets";
        fs::create_directories(assets);
        for (const auto& entry : fs::directory_iterator(ZORVANEL_ASSET_DIR)) {
            // The icon must not be linked: the stream below would write through the link into the
            // shipped file, and the Missing case needs the name absent.
            if (entry.path().filename() != WindowIcon::kFileName) {
                fs::create_symlink(entry.path(), assets / entry.path().filename());
            }
        }
        if (icon.content) {
            std::ofstream(assets / WindowIcon::kFileName, std::ios::binary) << icon.content();
        }
        return assets;
    }
};

std::string notAPicture()
{
    return "no picture here\n";
}

// A download or copy cut short: the picture's header and the start of its pixels.
std::string theShippedIconCutShort()
{
    std::ifstream in(fs::path(ZORVANEL_ASSET_DIR) / WindowIcon::kFileName, std::ios::binary);
    std::string bytes(200, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A shorter file would leave zero bytes at the end of the string, and the case would no longer
    // be a plain cut.
    EXPECT_EQ(in.gcount(), 200) << "the shipped icon is larger than the cut";
    return bytes;
}

TEST_P(BrokenIconTest, TheWindowOpensWithoutAnIconAndOneLogLineNamesTheFile)
{
    if (!onX11()) GTEST_SKIP() << "the icon is read back from the X server";
    const fs::path assets = assetsWithTheIcon(GetParam());
    // Made before the run, so that messages from the launch are captured as well.
    engine::LogCapture log;
    const IconWhenShown seen = runGameWatchingTheIcon(assets.string());
    ASSERT_TRUE(seen.shown) << log.text();
    EXPECT_EQ(seen.icon.width, 0);
    std::istringstream lines(log.text());
    std::vector<std::string> aboutTheIcon;
    // Each log line that mentions the icon's file name is collected; a second one fails the test
    // just as none does.
    for (std::string line; std::getline(lines, line);) {
        if (line.find(WindowIcon::kFileName) != std::string::npos) aboutTheIcon.push_back(line);
    }
    ASSERT_EQ(aboutTheIcon.size(), 1u) << log.text();
    // With no file there is no full path to insist on, so the line has to name the asset folder; a
    // file that is present but broken must be named by its full path.
    const std::string named = GetParam().content ? (assets / WindowIcon::kFileName).string() : assets.string();
    EXPECT_NE(aboutTheIcon.front().find(named), std::string::npos) << aboutTheIcon.front();
}

INSTANTIATE_TEST_SUITE_P(
    IconFiles, BrokenIconTest,
    ::testing::Values(IconFileCase{"Missing", nullptr}, IconFileCase{"NotAPicture", notAPicture},
                      IconFileCase{"CutShort", theShippedIconCutShort}),
    [](const ::testing::TestParamInfo<IconFileCase>& named) { return std::string(named.param.name); });

TEST_F(DesktopWindowTest, F12SavesTheWindowsPictureInScreenshotsAndTheLogNamesTheFile)
{
    engine::LogCapture log;
    // Queued before the run, so the screenshot is asked for while the game goes through its few
    // frames.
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

// No --window is given, so 800 x 600 can come from the store alone. The screenshot proves the size
// used, and the second reading proves that the run did not store another one.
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
    // The remembered window competes in both size and mode: a picture of 1280 x 1024 would mean
    // the mode won, 800 x 600 the size, and 640 x 400 is the command line's.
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
    // The picture has the display's 1280 x 1024 while the stored width stays 800: the full-screen
    // size must not replace the window's.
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
    // The demo's own width, which differs from the remembered 800, so the two cannot be confused.
    EXPECT_EQ(sizeOf(files.front()).width, 960);
}

TEST_F(DesktopWindowTest, TheDemoLeavesTheRememberedWindowAlone)
{
    WindowPlacement left;
    left.width = 800;
    left.height = 600;
    rememberWindow(left);
    // F11 switches to full screen, so a demo that stored its window would change the mode here,
    // and its 960 would replace the 800.
    pressKey(SDLK_F11);
    ASSERT_EQ(runGame({"--demo", "widgets"}), 0);
    const WindowPlacement stored = storedWindow();
    EXPECT_EQ(stored.width, 800);
    EXPECT_FALSE(stored.fullscreen);
}

// The parameter is a key with the modifier held down with it.
class FullscreenKeyTest : public DesktopWindowTest, public ::testing::WithParamInterface<std::pair<SDL_Keycode, Uint16>> {};

TEST_P(FullscreenKeyTest, TheKeySwitchesToFullScreenAndTheNextStartRemembersIt)
{
    pressKey(GetParam().first, GetParam().second);
    ASSERT_EQ(runGame({"--window", "640x480"}), 0);
    const WindowPlacement stored = storedWindow();
    EXPECT_TRUE(stored.fullscreen);
    // The size kept is that of the window before the switch, not the 1280 x 1024 of the screen.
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
        // Taken before the move, after which backend can no longer be asked; the pixels are read
        // through it later. The enclosing block ends the renderer before its window is destroyed.
        SDL_Renderer* sdl = backend->getSdlRenderer();
        LetterboxRenderer renderer(std::move(backend));
        renderer.setDesignSize({960, 720});
        SDL_SetWindowSize(window, 1280, 480);
        // The display resizes the window's drawable a little later, as it would for a player.
        for (int frame = 0; frame < 3; ++frame) {
            SDL_Delay(30);
            SDL_PumpEvents();
            // Blue here and red in the captured frame, so a pixel left from these frames cannot
            // pass for the expected one.
            renderer.beginFrame({0, 0, 1, 1});
            renderer.endFrame();
        }
        const fs::path shot = m_data / "resized.png";
        // Asked for before the frame begins; the file is read after endFrame.
        renderer.captureNextFrame(shot.string());
        renderer.beginFrame({1, 0, 0, 1});
        // The whole window, read before it is shown: bars of 320 pixels at each side.
        auto pixelAt = [sdl](int x, int y) {
            Uint32 argb = 0;
            const SDL_Rect one{x, y, 1, 1};
            SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
            // The mask drops alpha, so the comparisons see red, green and blue alone.
            return argb & 0xffffffu;
        };
        // Both sides of each edge are read: 319 is the last column of the left bar, 320 to 959 are
        // the picture, and 960 starts the right bar.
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
