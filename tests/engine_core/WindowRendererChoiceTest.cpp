// Which renderer a window takes: asked for by name, or chosen from the name the machine's OpenGL
// gives itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/renderer/WindowRendererChoice.h"
#include "support/TestFolder.h"

using engine::WindowRendererChoice;
using engine::WindowRendererKind;

namespace {

struct Choice {
    WindowRendererKind asked;
    const char* openGl;  // GL_RENDERER; empty: the renderer made is not OpenGL
    bool software;
};

class WindowRendererChoices : public ::testing::TestWithParam<Choice> {};

TEST_P(WindowRendererChoices, TakeSoftwareWhereOpenGlIsDrawnByTheProcessorOrWhenAsked)
{
    const Choice& c = GetParam();
    EXPECT_EQ(WindowRendererChoice::takesSoftware(c.asked, c.openGl), c.software)
        << WindowRendererChoice::nameOf(c.asked) << " on '" << c.openGl << "'";
}

// With Auto the name decides, and the match has to be narrower than the word LLVM: the Radeon name
// holds it too, yet does not lead to software, while llvmpipe does. An explicit request overrides
// the name in both directions, as the last two cases show. An empty name does not lead to
// software.
INSTANTIATE_TEST_SUITE_P(
    Machines, WindowRendererChoices,
    ::testing::Values(Choice{WindowRendererKind::Auto, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      Choice{WindowRendererKind::Auto, "softpipe", true},
                      Choice{WindowRendererKind::Auto, "Software Rasterizer", true},
                      Choice{WindowRendererKind::Auto, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      Choice{WindowRendererKind::Auto, "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                      Choice{WindowRendererKind::Auto, "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)", false},
                      Choice{WindowRendererKind::Auto, "", false},
                      Choice{WindowRendererKind::OpenGL, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
                      Choice{WindowRendererKind::Software, "NVIDIA GeForce GTX 1060/PCIe/SSE2", true}));

TEST(WindowRendererChoiceTest, KindsAreNamedBothWays)
{
    for (WindowRendererKind kind : {WindowRendererKind::Auto, WindowRendererKind::Software, WindowRendererKind::OpenGL}) {
        // Starts from a kind other than the expected one, so the comparison below passes just when
        // kindByName really writes its result.
        WindowRendererKind read = kind == WindowRendererKind::Auto ? WindowRendererKind::OpenGL : WindowRendererKind::Auto;
        EXPECT_TRUE(WindowRendererChoice::kindByName(WindowRendererChoice::nameOf(kind), read));
        EXPECT_EQ(read, kind);
    }
    WindowRendererKind untouched = WindowRendererKind::Software;
    // Names must match in full and in case: "OpenGL" and "soft" are refused. A refused name leaves
    // the output parameter as it was, which the check after the loop confirms for the four tries
    // together.
    for (const char* name : {"", "vulkan", "OpenGL", "soft"}) {
        EXPECT_FALSE(WindowRendererChoice::kindByName(name, untouched)) << name;
    }
    EXPECT_EQ(untouched, WindowRendererKind::Software);
}

TEST(WindowRendererChoiceTest, AGraphicsDeviceIsACardOrARenderNode)
{
    const std::filesystem::path folder = testFolder("dri");
    // Clears what an interrupted run may have left, since the first check needs the folder to be
    // absent.
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(WindowRendererChoice::hasGraphicsDevice(folder.string())) << "no folder at all";
    std::filesystem::create_directories(folder / "by-path");
    EXPECT_FALSE(WindowRendererChoice::hasGraphicsDevice(folder.string())) << "only the folder of links";
    // A device stands without the other in the folder and is removed before the next, so either
    // name is enough by itself. Empty ordinary files will do; they need not be real device nodes.
    for (const char* device : {"renderD128", "card0"}) {
        std::ofstream(folder / device) << "";
        EXPECT_TRUE(WindowRendererChoice::hasGraphicsDevice(folder.string())) << device;
        std::filesystem::remove(folder / device);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
