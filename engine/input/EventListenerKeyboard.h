#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;

// The back key (Escape on the desktop): only the topmost listener gets it. Other keys go to the
// listeners from the top down until one answers that it took the key.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(Event*)> onKeyBack;
    std::function<bool(KeyCode, Event*)> onKeyPressed;

private:
    EventListenerKeyboard() = default;
};

} // namespace engine
