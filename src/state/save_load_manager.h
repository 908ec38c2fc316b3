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

// For things taken out of the live state only for the moment, such as the parts on the workbench: while the
// owner lives, `amend` puts them back into the copy that each save writes.
void CountAsHeld(const Object& owner, std::function<void(SavedData&)> amend);

// For what the player has earned or paid for but not yet been handed: while the owner lives, `finish` is run
// on an orderly quit before the last save. It returns true when it had something to finish. As finishing one
// thing may begin another (a wheel's prize opens a reward), all are asked again until none has.
void FinishBeforeQuit(const Object& owner, std::function<bool()> finish);
// Runs those actions; GameManager does so when the game closes.
void FinishEarned();

}  // namespace SaveLoadManager
}  // namespace orv
