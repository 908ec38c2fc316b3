// Which of a series' toys the player has, and which of those are free to go on show.
#pragma once

#include <vector>

namespace orv {

struct MHInfo;

namespace ToyDisplay {

// Both are in table order. The second needs the series' house to be built.
std::vector<const MHInfo*> Owned(int series);
std::vector<const MHInfo*> OffDisplay(int series);

}  // namespace ToyDisplay
}  // namespace orv
