#include "WindowFrameOffset.h"

void WindowFrameOffset::settleFrom(int x, int y, unsigned long long ticks)
{
    m_askedX = x;
    m_askedY = y;
    m_settling = true;
    m_settleEnd = ticks + kSettleMilliseconds;
}

void WindowFrameOffset::noteReported(int x, int y, unsigned long long ticks)
{
    m_settling = m_settling && ticks <= m_settleEnd;
    if (!m_settling) {
        return;  // the window has settled: a move now is the player's
    }
    m_dx = x - m_askedX;
    m_dy = y - m_askedY;
}
