/*
 * Turns a layer's touch and key switches into listeners on the director's event dispatcher.
 * Switching on creates a listener whose lambdas forward to the layer's virtual handlers; switching
 * off removes and drops it, so the listener pointer is itself the on/off state.
 */
#include "engine/2d/Layer.h"

#include "engine/2d/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

Layer* Layer::create()
{
    auto* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

Layer::Layer()
{
    m_anchorPoint = Vec2(0.5f, 0.5f);
    // Without this flag the centred anchor would put the layer's middle, not its bottom-left
    // corner, at its position.
    m_ignoreAnchorPointForPosition = true;
}

Layer::~Layer()
{
    // The listeners' lambdas capture `this`, so they have to leave the dispatcher before the layer
    // is gone.
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (m_touchListener) dispatcher->removeEventListener(m_touchListener.get());
    if (m_keyListener) dispatcher->removeEventListener(m_keyListener.get());
}

bool Layer::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (m_touchListener) {
            dispatcher->removeEventListener(m_touchListener.get());
            m_touchListener.reset();
        }
        return;
    }
    // Enabling twice keeps the first listener; a new one would overwrite the only pointer through
    // which the layer can remove it.
    if (m_touchListener) {
        return;
    }
    m_touchListener = EventListenerTouchOneByOne::create();
    // The swallow setting may have been chosen while touch was off, so the stored value is applied
    // to the new listener.
    m_touchListener->setSwallowTouches(m_swallowsTouches);
    m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener.get(), this);
}

void Layer::setSwallowsTouches(bool swallow)
{
    m_swallowsTouches = swallow;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    // By default no touch is claimed, so a layer must override this to get the later phases.
    return false;
}

void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::setKeypadEnabled(bool enabled)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (m_keyListener) {
            dispatcher->removeEventListener(m_keyListener.get());
            m_keyListener.reset();
        }
        return;
    }
    if (m_keyListener) {
        return;
    }
    m_keyListener = EventListenerKeyboard::create();
    m_keyListener->onKeyBack = [this](Event*) { onKeyBackClicked(); };
    m_keyListener->onKeyPressed = [this](KeyCode key, Event*) { return onKeyPressed(key); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_keyListener.get(), this);
}

void Layer::onKeyBackClicked() {}

bool Layer::onKeyPressed(KeyCode)
{
    return false;
}

} // namespace engine
