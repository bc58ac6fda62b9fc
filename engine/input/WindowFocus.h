#pragma once

namespace engine {

// The window's focus as the game sees it. Losing it sends the application to the background,
// after cancelling a touch in progress (its end will never arrive); gaining it brings the
// application back. Window systems repeat these events (focus lost, then minimised): each
// change is passed on once. Nothing happens before the application exists.
class WindowFocus {
public:
    void lose();
    void gain();
    bool isLost() const { return m_lost; }

private:
    bool m_lost = false;
};

} // namespace engine
