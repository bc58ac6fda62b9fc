/*
 * Turns repeated focus events into single background and foreground calls, using one flag as the
 * gate.
 */
#include "engine/input/WindowFocus.h"

#include "engine/2d/Application.h"
#include "engine/2d/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

void WindowFocus::lose()
{
    Application* app = Application::getInstance();
    if (m_lost || app == nullptr) {
        return;
    }
    // Set before the calls below, so a loss reported again from inside them returns at once.
    m_lost = true;
    Director::getInstance()->getEventDispatcher()->touchCancelled();
    app->applicationDidEnterBackground();
}

void WindowFocus::gain()
{
    Application* app = Application::getInstance();
    if (!m_lost || app == nullptr) {
        return;
    }
    m_lost = false;
    app->applicationWillEnterForeground();
}

} // namespace engine
