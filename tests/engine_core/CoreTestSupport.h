#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/base/AutoreleasePool.h"

namespace coretest {

// Every test starts and ends with a fresh director: no scene, no actions, no callbacks.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
    }
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
    }

    engine::Director* director() { return engine::Director::getInstance(); }

    // What hook nodes and scenes report; it outlives the director's reset in TearDown.
    std::vector<std::string> log;

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }

    // A running scene, entered before the first frame of the test.
    engine::Scene* runScene()
    {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);  // the scene change happens at the start of this frame
        return scene;
    }
};

// A node that reports its life cycle and its destruction.
class HookNode : public engine::Node {
public:
    static HookNode* create(std::vector<std::string>* log, const std::string& name)
    {
        auto* n = new HookNode();
        n->m_log = log;
        n->setName(name);
        n->autorelease();
        return n;
    }
    ~HookNode() override
    {
        if (m_log) m_log->push_back(getName() + ".destroyed");
    }
    void onEnter() override
    {
        engine::Node::onEnter();
        m_log->push_back(getName() + ".onEnter");
    }
    void onEnterTransitionDidFinish() override
    {
        engine::Node::onEnterTransitionDidFinish();
        m_log->push_back(getName() + ".onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override
    {
        engine::Node::onExitTransitionDidStart();
        m_log->push_back(getName() + ".onExitTransitionDidStart");
    }
    void onExit() override
    {
        engine::Node::onExit();
        m_log->push_back(getName() + ".onExit");
    }
    void cleanup() override
    {
        engine::Node::cleanup();
        m_log->push_back(getName() + ".cleanup");
    }
    void update(float) override { m_log->push_back(getName() + ".update"); }

    std::vector<std::string>* m_log = nullptr;
};

} // namespace coretest
