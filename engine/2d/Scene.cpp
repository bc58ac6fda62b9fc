/*
 * Builds a root node whose size is read from the director once, during init().
 */
#include "engine/2d/Scene.h"

#include "engine/2d/Director.h"

namespace engine {

Scene* Scene::create()
{
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    // A failed scene was never autoreleased, so it is deleted directly.
    delete scene;
    return nullptr;
}

Scene::Scene()
{
    m_anchorPoint = Vec2(0.5f, 0.5f);
    m_ignoreAnchorPointForPosition = true;
}

bool Scene::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace engine
