#pragma once

#include "Goal.h"

// The goals every benchmark here is judged against, in one place so that no benchmark keeps a
// softer copy. A goal that is not met is printed as "not met" with its figure; it is never
// loosened to make a run pass.
namespace bench::goals {

// What one frame may take at 60 frames per second.
inline constexpr double kFrameMs = 1000.0 / 60.0;
// The share of a frame the game may spend on its busiest frame of any scene, leaving the rest to
// the system, the compositor and slower machines than ours.
inline constexpr double kBusiestFrameShare = 0.15;

// Every frame of every scene, update and drawing together, judged on the slowest one measured.
inline constexpr Goal kSceneFrame{kFrameMs * kBusiestFrameShare, Goal::Bound::AtMost, "ms"};
// Each step of the menu's preloading: the bar must keep moving.
inline constexpr Goal kPreloadStep{50.0, Goal::Bound::AtMost, "ms"};
// From the start of the process to the first drawn frame of the menu, the logos' fixed waits left out.
inline constexpr Goal kFirstMenuFrame{200.0, Goal::Bound::AtMost, "ms"};
// A battle simulated headless, as many seconds of battle per second of CPU time.
inline constexpr Goal kHeadlessBattle{2000.0, Goal::Bound::AtLeast, "x"};
// The one frame a skip runs the rest of the battle in: the window may stand still that long.
inline constexpr Goal kSkipFrame{1000.0, Goal::Bound::AtMost, "ms"};
// A touch's own handling (a drag step, a drop), before the frame it lands in.
inline constexpr Goal kTouchHandling{1.0, Goal::Bound::AtMost, "ms"};
// The engine's drawing against the same frame drawn with SDL alone on the same renderer.
inline constexpr Goal kEngineOverRaw{1.3, Goal::Bound::AtMost, "x"};
// A named query of the data store against the same open, statement and close on bare SQLite.
inline constexpr Goal kNamedQueryOverBare{2.0, Goal::Bound::AtMost, "x"};
// A hero-type look-up on the table cache.
inline constexpr Goal kCachedLookUp{5.0, Goal::Bound::AtMost, "us"};
// The look over the progress and the settings that every launch makes before the first scene.
inline constexpr Goal kLaunchAudit{5000.0, Goal::Bound::AtMost, "us"};

// A list's refresh or one step of its scrolling, whatever the roster's size: a list costs what its
// visible rows cost.
inline constexpr Goal kListStep{1.0, Goal::Bound::AtMost, "ms"};
// The save of one recruit, the roster's cache brought up to date with it, whatever the roster's size.
inline constexpr Goal kRecruitSave{2.0, Goal::Bound::AtMost, "ms"};

} // namespace bench::goals
