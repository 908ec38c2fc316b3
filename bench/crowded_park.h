#pragma once

#include <string>

namespace orv {

inline constexpr int kCrowd = 75;

// Starts the game in the present Engine, over a data folder, as a late game: everything built and owned, a
// toy in every slot, every tour taken, daylight, names shown, and the largest crowd spread over the park and
// kept at its size.
void StartCrowdedPark(const std::string& dataFolder, const std::string& profile = "dev");

}  // namespace orv
