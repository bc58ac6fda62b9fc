/*
 * Tells the first drawing surface from later ones by whether the application object exists: the
 * first creates and runs it, a later one refreshes the renderer and posts the foreground event.
 */
#include "GameSurface.h"

#include <memory>

#include "Classes/shell/GameApp.h"
#include "engine/2d/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/renderer/Renderer.h"

namespace GameSurface {

namespace {
std::unique_ptr<GameApp> g_app;
}

bool isLaunched()
{
    return g_app != nullptr;
}

void surfaceCreated(int width, int height)
{
    auto* director = engine::Director::getInstance();
    if (!g_app) {
        // The size is set before the application is made and run; later calls ignore width and
        // height.
        director->setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
        g_app = std::make_unique<GameApp>();
        g_app->run();
        return;
    }
    // Device textures are made again from the pixels every texture keeps; the scene stays.
    if (auto* renderer = director->getRenderer()) {
        renderer->invalidateTextures();
        renderer->setDesignSize(director->getDesignSize());
    }
    engine::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

} // namespace GameSurface
