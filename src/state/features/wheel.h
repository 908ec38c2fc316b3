#pragma once

namespace orv {

struct SavedData;
struct WheelInfo;

// The prizes of the lucky wheel.
namespace Wheel {

// Decides the prize of a new spin and counts the spin; the key is the caller's to take. An id above 0 forces
// that prize.
const WheelInfo& BeginSpin(int forcedID = 0);
// The coins or tickets that a prize is worth now; 1 for a toy or a box.
int Amount(const WheelInfo& prize);
// Makes a copy of the state as it was before a spin that is still turning: its key back, the spin uncounted.
void Undo(SavedData& saved);
// Shows the prize as a reward or, for a box, grants the toy and shows the box opening.
void Pay(const WheelInfo& prize);

}  // namespace Wheel
}  // namespace orv
