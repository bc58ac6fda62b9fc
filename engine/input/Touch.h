/*
 * Holds where a touch began, where it last was and where it is now. A touch is placed once with
 * start and then updated with setTouchInfo. The delta therefore covers just the latest update.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger (the mouse on the desktop). Points are in design coordinates, y up.
class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previousLocation; }
    const Vec2& getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    void setTouchInfo(int id, const Vec2& location)
    {
        m_id = id;
        // Saved before the overwrite: going from (10, 10) to (13, 14) gives a delta of (3, 4).
        m_previousLocation = m_location;
        m_location = location;
    }
    void start(int id, const Vec2& location)
    {
        m_id = id;
        m_startLocation = m_previousLocation = m_location = location;
    }

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

} // namespace engine
