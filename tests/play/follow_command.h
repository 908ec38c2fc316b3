#pragma once

#include <optional>

#include "tests/play/driver/driver.h"

namespace orv {

// Makes the gesture that a new player would make now: the tutorial hand's, or one of the habits that anyone
// has. False when there is none.
bool MakeNextGesture(Driver& driver);

// Plays that section of the tutorial until it is finished, or until it asks for the last step.
void FollowTutorial(Driver& driver, int section, std::optional<double> lastStep = std::nullopt);

// `follow [SECTION [STEP]]`: goes through the tutorial as a new player would, by the screen alone.
Command FollowCommand();

}  // namespace orv
