// Claiming achievements.
#pragma once

#include "engine/base/math.h"

namespace orv {

struct AchievInfo;

namespace Achievements {

// The tier a type is working on, or its last when it is finished. Null when the table has no such row.
const AchievInfo* CurrentTier(int type);
bool IsFinished(int type);
// Pays the current tier, with icons flying from a point of the screen, and moves on to the next. False when
// it is not reached or has been paid.
bool Claim(int type, Vec2 from);
// Puts out the window's red dot when nothing is left to claim.
void SettleRedDot();

}  // namespace Achievements
}  // namespace orv
