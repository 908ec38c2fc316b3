// Fires the unlock conditions as the player progresses, and explains what is still locked.
#pragma once

#include <string>

#include "core/enums/window_type.h"

namespace orv {

// The values of UnlockConditionInfo::type that the game reports.
namespace UnlockType {
enum : int {
  StarTotal = 15,        // Fires once the total reaches or passes the amount.
  TaskInSlot = 23,       // The amount is a task id.
  BuildingFinished = 24  // The amount is a timed building's index.
};
}  // namespace UnlockType

namespace FunctionScript {

void CheckUnlock(int type, int number);
// A type that the table of conditions lacks has nothing pending.
bool IsUnlockPending(int type, int conditionID);
// True when the window is locked, in which case the player has been told why.
bool CheckWindowLock(WindowType type);
// The hint for a locked window. Also plays the refusal sound.
std::string FuncLockedStr(WindowType type);

}  // namespace FunctionScript
}  // namespace orv
