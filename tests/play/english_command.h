#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/play/driver/driver.h"

namespace orv {

// `english [PATH]`: fails when a shown text, in a window or in the park, below PATH or anywhere, holds
// Chinese. Only what the player typed may: the fields being typed in and the names given to assembled toys.
Command EnglishCommand();

// What `english` fails with, for the shown texts below the roots; nothing when all are English.
std::optional<std::string> ChineseShown(const std::vector<Node*>& roots);

}  // namespace orv
