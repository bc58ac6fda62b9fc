/*
 * Registers the first application object as the current one and starts it through the subclass's
 * launch callback.
 */
#include "engine/2d/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* g_instance = nullptr;
}

Application::Application()
{
    if (g_instance) {
        log("engine: a second application object was created; the first one stays current");
        return;
    }
    g_instance = this;
}

Application::~Application()
{
    // An extra object that was never registered must leave the current one in place when it goes.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

Application* Application::getInstance()
{
    return g_instance;
}

bool Application::run()
{
    return applicationDidFinishLaunching();
}

} // namespace engine
