#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"

using namespace engine;

namespace {

// A node whose only owner is its parent removes itself inside one of its own callbacks, as the
// battle scene removes its opening animation when it completes, then goes on using itself and
// what the callback captured. Under the address sanitizer a node or callback freed too early
// shows as a use after free.
class RemovedInOwnCallbackTest : public contenttest::ContentNodeTest {
protected:
    void SetUp() override
    {
        ContentNodeTest::SetUp();
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/unit.ExportJson"));
    }

    // An armature held by the scene alone.
    Armature* unitInScene()
    {
        Armature* armature = Armature::create("unit");
        scene()->addChild(armature);
        AutoreleasePool::current().drain();
        return armature;
    }

    std::vector<std::string> heard;
};

TEST_F(RemovedInOwnCallbackTest, ArmatureRemovedWhenItsMovementCompletes)
{
    Armature* armature = unitInScene();
    const std::string caption = "opening animation";  // copied into the callback
    armature->getAnimation()->setMovementEventCallFunc(
        [this, caption](Armature* self, MovementEventType type, const std::string& movement) {
            if (type != MovementEventType::COMPLETE) return;
            self->removeFromParent();
            // The callback replaces itself, as a scene does when it moves on to its next step.
            self->getAnimation()->setMovementEventCallFunc(nullptr);
            heard.push_back(caption + " " + movement + " " + self->getAnimation()->getCurrentMovementID());
        });
    armature->getAnimation()->play("shoot");
    frames(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening animation shoot shoot"}));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(RemovedInOwnCallbackTest, ArmatureRemovedInItsFrameEvent)
{
    Armature* armature = unitInScene();
    const std::string caption = "arrow";
    armature->getAnimation()->setFrameEventCallFunc([this, caption](Bone* bone, const std::string& name, int, int) {
        Armature* self = bone->getArmature();
        self->removeFromParent();
        self->getAnimation()->setFrameEventCallFunc(nullptr);
        heard.push_back(caption + " " + name + " " + bone->getName());
    });
    armature->getAnimation()->play("shoot");
    frames(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"arrow archer bow"}));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(RemovedInOwnCallbackTest, NodeRemovedByItsOwnActionsCallback)
{
    struct Case {
        const char* name;
        bool stopsItsActionsFirst;  // a pop-up that closes stops what it was running
    };
    for (const Case c : {Case{"removed", false}, Case{"stopped and removed", true}}) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Node* card = Node::create();
        card->setName("card");
        scene()->addChild(card);
        const std::string caption = c.name;
        const bool stopFirst = c.stopsItsActionsFirst;
        card->runAction(Sequence::create(
            DelayTime::create(0.05f), CallFuncN::create([this, caption, stopFirst](Node* self) {
                if (stopFirst) self->stopAllActions();
                self->removeFromParent();
                heard.push_back(caption + " " + self->getName());
            })));
        AutoreleasePool::current().drain();
        frames(6);
        EXPECT_EQ(heard, (std::vector<std::string>{caption + " card"}));
        EXPECT_EQ(scene()->getChildrenCount(), 0u);
    }
}

} // namespace
