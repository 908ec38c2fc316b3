#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace orv {

struct SavedData;

// Writes the live state to the one save file, and reads it back at start-up.
namespace SaveLoadManager {

// With the tutorial on, only a forced save is written before its first section is finished.
// A failure is logged and leaves the previous save as it was.
void SaveData(bool forceSaving = false);
// Throws, naming the file, when the save cannot be read.
void LoadData();
bool HasSaveFile();

std::string SaveFilePath();
// The JSON that a save would hold now. Changes nothing.
std::string StateAsJson();

// What the player has paid for or earned but not yet been handed (in a pop-out, a window or an animation),
// and what is taken out of the live state only for the moment (the parts on the workbench). The phone's usual
// end is a save at the pause and then a kill: so that it leaves the price and its goods in the save, or
// neither, each save counts such things through `countAsHeld`, and an orderly quit hands them over through
// `finish`.
struct InTransit {
  // Puts it into the copy that a save writes: back where it came from, as a reward to be offered again at the
  // next start (HeldRewards::Hold), or by giving its price back. Left unset, `finish` runs before each save.
  std::function<void(SavedData&)> countAsHeld;
  // Hands it over now. True when there was something to hand over. As finishing one thing may begin another
  // (a wheel's prize opens a reward), all are asked again until none has.
  std::function<bool()> finish;
};
// Holds for as long as the owner lives.
void HoldInTransit(const Object& owner, InTransit goods);
// Hands over all that is in transit; GameManager does so when the game closes.
void FinishEarned();

}  // namespace SaveLoadManager
}  // namespace orv
