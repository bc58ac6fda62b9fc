/*
 * Draws a random choice that keeps its source order, and maps unit numbers to board slots through
 * a fixed table.
 */
#include "Classes/tasks/TaskArmy.h"

#include "engine/base/Random.h"

namespace {

constexpr int kSlots = 20;
// Five rows of four slots: unit 7 is row 2 of column 1, so slot 2 * 4 + 1 = 9.
constexpr int kSlotRotation[kSlots] = {0, 4, 8, 12, 16, 1, 5, 9, 13, 17, 2, 6, 10, 14, 18, 3, 7, 11, 15, 19};

} // namespace

void TaskArmy::pickAtRandom(int n, int k, const int* src, int* dst)
{
    int wanted = k;
    int next = 0;
    for (int j = 0; j < n; ++j) {
        // Takes src[j] with chance wanted / (n - j). Once as many values remain as are wanted,
        // each is taken, so exactly k are written when k lies within 0 to n.
        if (engine::Random::next31() % (n - j) < wanted) {
            dst[next++] = src[j];
            --wanted;
        }
    }
}

int TaskArmy::rotatedSlot(int u)
{
    return u >= 0 && u < kSlots ? kSlotRotation[u] : -1;
}
