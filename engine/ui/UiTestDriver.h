#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

// Drives a running scene the way a player does, for scene tests: touches go into the director's
// event dispatcher (the same path the mouse takes) and frames are run by the director's main loop.
// Widgets are found by name in the running scene, or below the root given.
class UiTestDriver {
public:
    explicit UiTestDriver(Node* searchRoot = nullptr) : m_searchRoot(searchRoot) {}

    // The first widget of that name (depth first); null with a log line when there is none.
    Widget* find(const std::string& name) const;
    // Began and ended at the widget's centre. False (with a log line) when the widget is missing
    // or not shown: then nothing is touched.
    bool tap(const std::string& name);
    void tapAt(const Vec2& point);
    // Presses at the start, moves in `frames` equal steps with one frame after each, releases at
    // the end. False when a named widget is missing or not shown.
    bool drag(const std::string& fromName, const std::string& toName, int frames);
    bool drag(const std::string& fromName, const Vec2& to, int frames);
    void drag(const Vec2& from, const Vec2& to, int frames);
    // The single phases, for tests that look in between.
    void press(const Vec2& point);
    void moveTo(const Vec2& point);
    void release(const Vec2& point);

    void advanceFrames(int frames);

private:
    Node* searchRoot() const;
    // The widget's centre when it is there and shown.
    bool centreOf(const std::string& name, Vec2& centre) const;

    Node* m_searchRoot;
};

} // namespace engine::ui
