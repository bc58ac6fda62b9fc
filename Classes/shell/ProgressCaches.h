#pragma once

// The singletons that hold what they read of the progress (the player state, the table cache,
// the roster, the heroes, the talents, the tasks). Dropped, each is made again on its next use
// from the settings and save.db as they are then, as at a launch.
class ProgressCaches {
public:
    static void dropAll();
};
