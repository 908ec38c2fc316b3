// The vending machine's draws and its luck gauge.
#pragma once

#include <optional>
#include <vector>

namespace orv {

struct BaseInfo;
struct HeartInfo;
struct ProgressInfo;
struct SavedData;

namespace Vending {

inline constexpr int kTripleDrawBoxes = 3;

// A draw between its tap and its payment.
struct Draw {
  int cost = 0;
  bool isFull = false;      // it used up a full luck gauge
  int drawsBefore = 0;      // the player's count at the tap
  std::vector<int> series;  // of each box
  std::vector<int> toys;    // a single draw picks its toy only when it completes
};

// These count the draw and use up a full gauge, but neither test nor take the tickets. When the tables offer
// nothing they log it and change nothing.
std::optional<Draw> BeginSingleDraw();
std::optional<Draw> BeginTripleDraw();
// Takes the tickets and hands over the hearts and the toys. With no toy to give it charges nothing.
std::vector<int> CompleteDraw(const Draw& draw);
// Fills again the gauge that a draw has used up, if it did.
void RestoreLuck(const Draw& draw, BaseInfo& baseInfo, ProgressInfo& progress);
// Makes a copy of the state as it was before the draw began: its count and its gauge.
void Undo(const Draw& draw, SavedData& saved);

bool IsFull();
// Moves luck points into the machine: no more than the player holds or the gauge has room for.
void InjectLuck(int points);
// Gives the player back all that is in the machine.
void RefundLuck();
// The same, in a copy of the records, unless the gauge is full: points are the player's until then.
void RefundLuck(BaseInfo& baseInfo, ProgressInfo& progress);

// The locked series that needs the fewest hearts; null when none is left.
const HeartInfo* NextHeartUnlock();

}  // namespace Vending
}  // namespace orv
