#pragma once

#include <span>
#include <string>

#include "tests/play/driver/driver.h"

namespace orv {

// Plays a script on a new game, as a `.play` test does, and returns the driver's exit status.
int PlayScript(const std::string& script, const DrivenGame& game);

// A script, and whether it plays to its end.
struct ScriptCase {
  const char* script;
  bool holds;
};

// Plays each on a new game, and expects it to hold or to fail as it says.
void ExpectEach(std::span<const ScriptCase> cases);

}  // namespace orv
