#pragma once

// A window manager asked for a window at a position puts its frame (title bar and border) there,
// and the client area SDL reports lies lower and to the right by the frame. Stored as reported,
// the window would move down and right by its frame at every start. The offset is learnt from what
// the window system reports while the window settles after it opens windowed (or leaves full
// screen), and taken off every position that is stored, so the next start asks for the same place
// and the window opens where it was left, whatever the window manager does with the position.
class WindowFrameOffset {
public:
    // Long enough for a window manager that is still starting to place the window; too short
    // for a player to have dragged it already.
    static constexpr unsigned long long kSettleMilliseconds = 1000;

    // The window opened (or left full screen) at `ticks`, asked to sit at (x, y).
    void settleFrom(int x, int y, unsigned long long ticks);
    // The window system reports the window's client area at (x, y) at `ticks`.
    void noteReported(int x, int y, unsigned long long ticks);

    // The position to ask for next time, for a window whose client area is now at (x, y).
    int askedX(int reportedX) const { return reportedX - m_dx; }
    int askedY(int reportedY) const { return reportedY - m_dy; }

private:
    int m_askedX = 0;
    int m_askedY = 0;
    bool m_settling = false;
    unsigned long long m_settleEnd = 0;
    int m_dx = 0;
    int m_dy = 0;
};
