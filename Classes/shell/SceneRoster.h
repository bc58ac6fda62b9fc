#pragma once

// Tells SceneFlow how each of the game's scenes is made. The one class that knows every scene, so
// that the scenes themselves need not know each other.
class SceneRoster {
public:
    static void install();
};
