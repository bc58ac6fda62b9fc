#pragma once

namespace engine {

// The one application object of a process. The platform creates the game's subclass when the
// first drawing surface exists and calls `run`; it reports background and foreground changes.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object in existence, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Launches the application; false when launching failed.
    bool run();
};

} // namespace engine
