/*
 * Plays timed actions on nodes of a running scene and checks, frame by frame, what the node shows.
 * The tests take their scene from runScene and move time on with frames(n), 60 frames to the
 * second. The first follows a sprite through an animation, the return of its own frame and a
 * looped run; the second follows the percentage of a progress timer.
 */
#include <vector>

#include "CoreTestSupport.h"
#include "engine/2d/Animation.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;
using coretest::CoreTest;

namespace {
class AnimateTest : public CoreTest {
protected:
    RefPtr<Texture2D> m_texture = Texture2D::createWithPixels(50, 10, std::vector<std::uint32_t>(500, 0xffffffffu));
};
} // namespace

TEST_F(AnimateTest, FramesChangeOnTheirFramesAndTheFirstFrameComesBack)
{
    Scene* scene = runScene();
    std::vector<SpriteFrame*> frames5;
    std::vector<RefPtr<SpriteFrame>> kept;  // the frames outlive the frames' autorelease drains
    for (int i = 0; i < 5; ++i) {
        frames5.push_back(SpriteFrame::create(m_texture.get(), Rect(10.0f * i, 0, 10, 10)));
        kept.emplace_back(frames5.back());
    }
    // The 5x5 rectangle differs from the 10x10 animation frames, so isFrameDisplayed can tell the
    // restored frame from the animation's first one.
    RefPtr<SpriteFrame> own = SpriteFrame::create(m_texture.get(), Rect(0, 0, 5, 5));
    Sprite* smoke = Sprite::createWithSpriteFrame(own.get());
    scene->addChild(smoke);
    Animation* yan = Animation::createWithSpriteFrames(frames5, 0.08f);
    yan->setRestoreOriginalFrame(true);
    auto* animate = Animate::create(yan);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    bool ended = false;
    smoke->runAction(Sequence::create(animate, CallFunc::create([&] { ended = true; })));
    // 0.08 s = 4.8 frames: frame i shows from round(i * 4.8) on.
    const int changes[] = {1, 5, 10, 14, 19};
    int expected = 0;
    for (int f = 1; f <= 23; ++f) {
        frames(1);
        while (expected + 1 < 5 && f >= changes[expected + 1]) ++expected;
        EXPECT_TRUE(smoke->isFrameDisplayed(frames5[std::size_t(expected)])) << "frame " << f;
    }
    EXPECT_FALSE(ended);
    frames(1);  // frame 24 = 0.4 s
    EXPECT_TRUE(ended);
    EXPECT_TRUE(smoke->isFrameDisplayed(own.get()));

    // Loops multiply the length; without restore the last frame stays.
    Animation* twice = Animation::createWithSpriteFrames(frames5, 0.1f, 2);
    // Five frames of 0.1 s, played twice, last 1 s or 60 frames: the action still runs after 33 +
    // 26 = 59 frames and is gone one frame later.
    smoke->runAction(Animate::create(twice));
    frames(33);  // 0.55 s: the second pass shows its first frame
    EXPECT_TRUE(smoke->isFrameDisplayed(frames5[0]));
    frames(26);
    EXPECT_EQ(smoke->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(smoke->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(smoke->isFrameDisplayed(frames5[4]));
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, ProgressActionsMoveThePercentage)
{
    Scene* scene = runScene();
    ProgressTimer* ring = ProgressTimer::create(Sprite::createWithTexture(m_texture.get()));
    scene->addChild(ring);
    ring->setPercentage(20);
    // ProgressTo starts from the present 20, so after 30 of its 60 frames the ring stands at 20 +
    // 60 / 2 = 50.
    ring->runAction(ProgressTo::create(1.0f, 80));
    frames(30);
    EXPECT_NEAR(ring->getPercentage(), 50.0f, 1e-3f);
    frames(30);
    EXPECT_EQ(ring->getPercentage(), 80.0f);
    // ProgressFromTo brings its own start of 100 and ignores the 80 reached before; the first of
    // its 30 frames takes off 100 / 30, about 3.33.
    ring->runAction(ProgressFromTo::create(0.5f, 100, 0));
    frames(1);
    EXPECT_NEAR(ring->getPercentage(), 100.0f - 100.0f / 30.0f, 1e-3f);
    frames(29);
    EXPECT_EQ(ring->getPercentage(), 0.0f);
    EXPECT_EQ(ring->getNumberOfRunningActions(), 0u);
}
