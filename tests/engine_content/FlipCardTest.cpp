#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/text/LabelBMFont.h"
#include "WidgetTestSupport.h"

using namespace engine;

namespace {

Texture2D* solid(int width, int height, Color4B c)
{
    return Texture2D::createWithPixels(
        width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height),
                                                  Texture2D::packPixel(c.r, c.g, c.b, c.a)));
}

// A message card as the scenes build one: a white face 200 x 100 with a red badge 80 x 40 on its
// middle and a text under it, drawn on a 400 x 300 screen.
class FlipCardTest : public uitest::WidgetTest {
protected:
    void SetUp() override
    {
        uitest::WidgetTest::SetUp();
        m_renderer = OffscreenRenderer::create(400, 300);
        ASSERT_TRUE(m_renderer);
        m_renderer->setDesignSize(Size(400, 300));
        m_card = Sprite::createWithTexture(solid(200, 100, Color4B{255, 255, 255, 255}));
        m_card->setPosition(200, 150);
        Sprite* badge = Sprite::createWithTexture(solid(80, 40, Color4B{255, 0, 0, 255}));
        badge->setPosition(100, 50);
        m_card->addChild(badge);
        LabelBMFont* text = LabelBMFont::create("AAAAAAAA", "label/tiny.fnt");
        ASSERT_NE(text, nullptr);
        text->setPosition(100, -60);  // below the face, on the black screen
        m_card->addChild(text);
    }

    void drawTurnedBy(float angle)
    {
        m_card->setOrbitCamera(OrbitCameraState{true, 1.0f, angle, 90.0f});
        m_renderer->beginFrame(Color4F{0, 0, 0, 1});
        m_card->visit(*m_renderer, AffineTransform{}, true);
        m_renderer->endFrame();
    }

    // Pixels of the badge's red along the card's middle row.
    int badgeWidth() const
    {
        int red = 0;
        for (int x = 0; x < 400; ++x) {
            const Color4B c = m_renderer->readPixel(x, 150);
            if (c.r > 200 && c.g < 50) ++red;
        }
        return red;
    }

    // From the leftmost to the rightmost lit pixel in the rows round the text (centred 40 up from
    // the bottom, 260 down from the top; the turned face, its near edge grown, stays above 240).
    int textWidth() const
    {
        int left = 400, right = -1;
        for (int y = 245; y < 280; ++y) {
            for (int x = 0; x < 400; ++x) {
                const Color4B c = m_renderer->readPixel(x, y);
                if (c.r + c.g + c.b > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right >= left ? right - left + 1 : 0;
    }

    std::unique_ptr<OffscreenRenderer> m_renderer;
    RefPtr<Sprite> m_card;
};

TEST_F(FlipCardTest, ChildrenTurnWithTheCard)
{
    drawTurnedBy(0);
    const int flatBadge = badgeWidth();
    const int flatText = textWidth();
    ASSERT_EQ(flatBadge, 80);
    ASSERT_GT(flatText, 20);
    for (float angle : {30.0f, 60.0f, 75.0f}) {
        SCOPED_TRACE(angle);
        drawTurnedBy(angle);
        const float factor = std::cos(angle * 3.14159265f / 180.0f);
        // Perspective makes the near half a little wider than the far half: a few pixels.
        EXPECT_NEAR(badgeWidth(), flatBadge * factor, 3.0f);
        EXPECT_NEAR(textWidth(), flatText * factor, 3.0f);
    }
    drawTurnedBy(90);
    EXPECT_EQ(badgeWidth(), 0);
    EXPECT_EQ(textWidth(), 0);
}

TEST_F(FlipCardTest, EveryBackendGetsTheTurnedChildren)
{
    NullRenderer counting(Size(400, 300));
    counting.setDesignSize(Size(400, 300));
    m_card->setOrbitCamera(OrbitCameraState{true, 1.0f, 45.0f, 90.0f});
    m_card->visit(counting, AffineTransform{}, true);
    // The face, the badge and every glyph of the text need geometry; nothing is drawn flat.
    EXPECT_EQ(counting.getCounts().plainCopies, 0);
    EXPECT_EQ(counting.getCounts().geometry, 2 + 8);
}

} // namespace
