// The three tasks on the player's clipboard, and claiming them.
#pragma once

#include "engine/base/math.h"

namespace orv {

struct TaskInfo;

namespace TaskBoard {

inline constexpr int kSlots = 3;

// Null once the tasks have run out.
const TaskInfo* InSlot(int slot);
bool IsReady(int taskId);
// Pays the slot's task, with icons flying from a point of the screen, and puts the next task in its place.
// The caller decides whether it is due.
void Claim(int slot, Vec2 from);

}  // namespace TaskBoard
}  // namespace orv
