#pragma once

// The arithmetic of a god's task army: which hero kinds it draws, and where each of its units
// stands on the board.
class TaskArmy {
public:
    // k of the n values of src, drawn at random in their order, into dst (room for k).
    static void pickAtRandom(int n, int k, const int* src, int* dst);
    // The board slot of the u-th unit: the army fills the board column by column, the slots count
    // row by row. -1 outside the 20 slots.
    static int rotatedSlot(int u);
};
