#pragma once

#include <array>

// The board's geometry, shared by the board, the battle that reads what it saved, the simulator
// and the data checker. Slot s stands in lane s / 4 (0 at the top) and column s % 4, column 3
// being the front line nearest the enemy.
namespace formation {

inline constexpr int kSlots = 20;
inline constexpr int kLanes = 5;
inline constexpr int kColumns = 4;
inline constexpr int kEmpty = -1;

constexpr int laneOf(int slot) { return slot / kColumns; }
constexpr int columnOf(int slot) { return slot % kColumns; }
constexpr int slotAt(int lane, int column) { return lane * kColumns + column; }

// A package id (roster row id) per slot, kEmpty where no hero stands.
using Slots = std::array<int, kSlots>;

} // namespace formation
