/*
 * Adapts four plain callbacks to a dispatcher listener, passing on just the touch's location.
 * Starting again replaces the earlier listener, and destruction removes it. The dispatcher and
 * this object both hold the listener while it is registered.
 */
#include "engine/input/TouchPhaseListener.h"

#include "engine/2d/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace engine {

TouchPhaseListener::TouchPhaseListener() = default;

TouchPhaseListener::~TouchPhaseListener()
{
    stop();
}

void TouchPhaseListener::start(Node* node, Phases phases)
{
    stop();
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    // The wrappers call the phases unchecked, so all four must be set.
    listener->onTouchBegan = [began = std::move(phases.began)](Touch* touch, Event*) { return began(touch->getLocation()); };
    listener->onTouchMoved = [moved = std::move(phases.moved)](Touch* touch, Event*) { moved(touch->getLocation()); };
    listener->onTouchEnded = [ended = std::move(phases.ended)](Touch* touch, Event*) { ended(touch->getLocation()); };
    listener->onTouchCancelled = [cancelled = std::move(phases.cancelled)](Touch*, Event*) { cancelled(); };
    // Kept so that stop can still name the listener; if the dispatcher has already dropped it,
    // removal does nothing.
    m_listener = listener;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void TouchPhaseListener::stop()
{
    if (m_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener.get());
        m_listener.reset();
    }
}

} // namespace engine
