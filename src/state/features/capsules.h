// The three capsule machines. Taking a capsule is Pay, then Roll, then CountTaken.
#pragma once

namespace orv {

struct CollectReward2Args;

namespace Capsules {

inline constexpr int kFreeMachine = 1;
inline constexpr int kCoinMachine = 2;
inline constexpr int kAdMachine = 3;

int LeftToday(int machine);
// It has capsules left and is not cooling down.
bool IsReady(int machine);
// In coins; it rises with each of the day's coin capsules.
int Price(int machine);
// False, and nothing changes, when the coins are short.
bool Pay(int machine);
// What one capsule holds. Grants nothing.
CollectReward2Args Roll(int machine);
// Uses a capsule up, starts the cool-down, and tells the tasks and achievements.
void CountTaken(int machine);

}  // namespace Capsules
}  // namespace orv
