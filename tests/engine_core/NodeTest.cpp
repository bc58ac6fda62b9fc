/*
 * Checks the node tree by itself: transforms and bounding boxes, drawing order, life-cycle hooks,
 * lookup, and ownership. Most tests build a small tree and query it directly; the life-cycle test
 * alone needs a running scene and frames. Order is checked through logs of names, filled by
 * LoggingNode when it is drawn and by HookNode when it enters, updates, exits or dies. Both borrow
 * their log, which must outlive the nodes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Renderer.h"
#include "CoreTestSupport.h"

using namespace engine;

namespace {

class NodeTest : public coretest::CoreTest {};

// Compares x and y separately, so a failure names the component; the tolerance absorbs the float
// rounding of rotation and scaling.
void expectNear(const Vec2& actual, const Vec2& expected, float eps = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// Records the order of draws by the node names.
struct DrawLog {
    std::vector<std::string> names;
};

// Writes its name instead of drawing, which turns the order of a visit into a list that can be
// compared.
class LoggingNode : public Node {
public:
    static LoggingNode* create(DrawLog* log, const std::string& name)
    {
        auto* n = new LoggingNode();
        n->m_log = log;
        n->setName(name);
        n->autorelease();
        return n;
    }
    void draw(Renderer&, const AffineTransform&) override { m_log->names.push_back(getName()); }

private:
    DrawLog* m_log = nullptr;
};

} // namespace

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndIgnoreAnchor)
{
    struct Case {
        Vec2 anchor;
        float scale;
        bool ignoreAnchor;
        Rect expected;
    };
    // The node is 40x20 at (100, 50). With a centred anchor and scale 2 its left edge is 100 - 0.5
    // * 80 = 60. When the anchor is ignored for the position, the unscaled box starts at (100,
    // 50), but scaling still happens about the anchor: the centre stays at (120, 60), so the left
    // edge is 120 - 40 = 80.
    const Case cases[] = {
        {{0, 0}, 1, false, Rect(100, 50, 40, 20)},
        {{0.5f, 0.5f}, 1, false, Rect(80, 40, 40, 20)},
        {{0.5f, 0.5f}, 2, false, Rect(60, 30, 80, 40)},
        {{1, 1}, 1, false, Rect(60, 30, 40, 20)},
        {{0.5f, 0.5f}, 1, true, Rect(100, 50, 40, 20)},
        {{0.5f, 0.5f}, 2, true, Rect(80, 40, 80, 40)},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize(Size(40, 20));
        n->setPosition(100, 50);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.scale);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const Rect box = n->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3f);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3f);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
    }
}

TEST_F(NodeTest, RotationIsClockwiseAndConvertsBothWays)
{
    Node* parent = Node::create();
    parent->setPosition(200, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);

    // The child's anchor (its centre, (5,5)) sits at parent (10,0) = world (220,100).
    expectNear(child->convertToWorldSpace(Vec2(5, 5)), Vec2(220, 100));
    // Clockwise by 90: the child's +x axis points down in the world, scaled by 2.
    expectNear(child->convertToWorldSpace(Vec2(6, 5)), Vec2(220, 98));
    // The child's +y axis, up before the turn, points right after it, and the parent's scale makes
    // one unit into two: 220 + 2 = 222.
    expectNear(child->convertToWorldSpace(Vec2(5, 6)), Vec2(222, 100));
    expectNear(child->convertToNodeSpace(Vec2(220, 98)), Vec2(6, 5));
    // The inverse of the parent alone: (220 - 200) / 2 = 10.
    expectNear(parent->convertToNodeSpace(Vec2(220, 100)), Vec2(10, 0));
}

TEST_F(NodeTest, EqualZKeepsInsertionOrderAndVisitDrawsNegativeZFirst)
{
    DrawLog draws;
    Node* root = LoggingNode::create(&draws, "root");
    root->addChild(LoggingNode::create(&draws, "a"), 1);
    root->addChild(LoggingNode::create(&draws, "b"), -1);
    root->addChild(LoggingNode::create(&draws, "c"), 1);
    root->addChild(LoggingNode::create(&draws, "d"), 0);
    root->addChild(LoggingNode::create(&draws, "e"), -1);
    Node* hidden = LoggingNode::create(&draws, "hidden");
    // This child is visible itself; it stays out of the list because a hidden node takes its whole
    // subtree out of the visit.
    hidden->addChild(LoggingNode::create(&draws, "under-hidden"));
    hidden->setVisible(false);
    root->addChild(hidden, 5);

    // Exists only because visit needs a renderer: the overrides do nothing, and LoggingNode's draw
    // never touches its argument.
    struct NoRenderer : Renderer {
        void setDesignSize(const Size&) override {}
        Size getDesignSize() const override { return {}; }
        Size getOutputSize() const override { return {}; }
        void beginFrame(const Color4F&) override {}
        void endFrame() override {}
        void drawQuad(const QuadCommand&) override {}
        void fillQuad(const Vec2*, const Color4B&, BlendMode) override {}
        void drawLine(const Vec2&, const Vec2&, float, const Color4B&, BlendMode) override {}
        void drawTriangles(Texture2D*, const ColoredVertex*, int, BlendMode) override {}
        void pushClip(const Rect&) override {}
        void popClip() override {}
        bool saveScreenshot(const std::string&) override { return false; }
        void invalidateTextures() override {}
    } renderer;
    root->visit(renderer, AffineTransform{}, false);
    EXPECT_EQ(draws.names, (std::vector<std::string>{"b", "e", "root", "d", "a", "c"}));

    // Reordering puts the node after the others of its new z.
    root->getChildByName("a")->setLocalZOrder(0);
    draws.names.clear();
    root->visit(renderer, AffineTransform{}, false);
    // The same list for a new reason: a now shares z 0 with d and comes after it. Had it kept its
    // old place by insertion, a would be drawn before d.
    EXPECT_EQ(draws.names, (std::vector<std::string>{"b", "e", "root", "d", "a", "c"}));
    root->getChildByName("d")->setLocalZOrder(1);
    draws.names.clear();
    root->visit(renderer, AffineTransform{}, false);
    EXPECT_EQ(draws.names, (std::vector<std::string>{"b", "e", "root", "a", "c", "d"}));
}

TEST_F(NodeTest, EnterExitHooksWalkTheTreeAndCleanupStopsEverything)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop();
    // Keeps the subtree alive after removeFromParent, so that exit and destruction can be checked
    // apart.
    RefPtr<Node> parent = coretest::HookNode::create(&log, "parent");
    parent->addChild(coretest::HookNode::create(&log, "child"));
    scene->addChild(parent.get());
    // The hooks run inside addChild, with no frame in between, since the scene is already running.
    // HookNode logs after the base call that walks the children, so the child reports before its
    // parent.
    EXPECT_EQ(log, (std::vector<std::string>{"child.onEnter", "parent.onEnter", "child.onEnterTransitionDidFinish",
                                             "parent.onEnterTransitionDidFinish"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    log.clear();
    // Only the parent asks for updates; the child, though running, does not get any.
    parent->scheduleUpdate();
    Director::getInstance()->mainLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"parent.update"}));
    log.clear();
    parent->removeFromParent();
    // Each stage goes through the whole subtree before the next one starts. The cleanup stage is
    // also what ends the scheduled update checked below.
    EXPECT_EQ(log, (std::vector<std::string>{"child.onExitTransitionDidStart", "parent.onExitTransitionDidStart",
                                             "child.onExit", "parent.onExit", "child.cleanup", "parent.cleanup"}));
    EXPECT_FALSE(parent->isUpdateScheduled());
    log.clear();
    // Drops the last reference, as the frames run above have drained the pool. The order is now
    // reversed: HookNode's destructor body logs first, and the base destructor then releases the
    // child.
    parent.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"parent.destroyed", "child.destroyed"}));
}

TEST_F(NodeTest, TagsNamesUserObjectsAndRemoval)
{
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    root->addChild(a, 0, 11);
    root->addChild(b, 0, 12);
    b->setName("btn_play");
    EXPECT_EQ(root->getChildByTag(11), a);
    EXPECT_EQ(root->getChildByName("btn_play"), b);
    EXPECT_EQ(root->getChildByTag(99), nullptr);
    EXPECT_EQ(a->getParent(), root);

    Node* payload = Node::create();
    a->setUserObject(payload);
    // One reference from create, not yet drained because no frame runs in this test, and one taken
    // by setUserObject. Setting null gives the second back.
    EXPECT_EQ(payload->getReferenceCount(), 2u);
    a->setUserObject(nullptr);
    EXPECT_EQ(payload->getReferenceCount(), 1u);

    root->removeChildByTag(11);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    // The raw pointer is still good after the removal, because the autorelease pool holds its
    // reference until TearDown.
    EXPECT_EQ(a->getParent(), nullptr);
    root->addChild(b);  // already has a parent: ignored
    EXPECT_EQ(root->getChildrenCount(), 1u);
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}
