#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class Event;

// Back key (Escape on the desktop): only the topmost listener gets it.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(Event*)> onKeyBack;

private:
    EventListenerKeyboard() = default;
};

} // namespace engine
