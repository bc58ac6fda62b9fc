/*
 * Judges a drawn frame by two signs: what was logged while it was made, and how many colours it
 * shows. The checks use EXPECT, so a frame that fails them is still saved as a screenshot when a
 * folder is set.
 */
#include "support/PictureChecks.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"

namespace {

// On a 960 by 720 frame these give 60 columns and 45 rows, 2700 pixels read instead of 691200.
constexpr int kGridStart = 4;
constexpr int kGridStep = 16;
constexpr int kFewestColours = 12;

// What the engine's caches and readers log when a picture a frame needs cannot be had.
constexpr const char* kMissingPictureLines[] = {
    "TextureCache", "SpriteFrameCache", "ArmatureDataManager", "not in any search path",
    "no sprite frame named", "not found", "missing",
};

} // namespace

int colourCount(const engine::OffscreenRenderer& renderer)
{
    const engine::Size size = renderer.getOutputSize();
    std::set<unsigned> colours;
    for (int y = kGridStart; y < static_cast<int>(size.height); y += kGridStep) {
        for (int x = kGridStart; x < static_cast<int>(size.width); x += kGridStep) {
            const engine::Color4B c = renderer.readPixel(x, y);
            // Red, green and blue are packed into one number for the set; alpha is left out, so it
            // cannot make two colours differ.
            colours.insert((unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b);
        }
    }
    return static_cast<int>(colours.size());
}

void expectNothingMissing(const engine::LogCapture& log, const std::string& name)
{
    SCOPED_TRACE(name);
    for (const char* line : kMissingPictureLines) {
        // The match is on part of the text, so any captured line with a word such as "missing"
        // fails the frame.
        EXPECT_FALSE(log.contains(line)) << log.text();
    }
}

void expectDrawn(engine::OffscreenRenderer& renderer, const engine::LogCapture& log, const std::string& name)
{
    expectNothingMissing(log, name);
    SCOPED_TRACE(name);
    // The bound is strict: 12 colours fail and 13 pass.
    EXPECT_GT(colourCount(renderer), kFewestColours) << "the frame looks blank";
    keepScreenshot(renderer, name);
}

void keepScreenshot(engine::OffscreenRenderer& renderer, const std::string& name)
{
    if (const char* folder = std::getenv("ZORVANEL_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(renderer.saveScreenshot(std::string(folder) + "/" + name + ".png")) << name;
    }
}
