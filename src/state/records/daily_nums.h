// The counters that start again each day, and the reset that zeroes them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/fields.h"

namespace orv {

struct DailyNums {
  std::optional<std::string> nextRefreshDate;
  int travelTimes = 0;
  bool hasBeenSetDate = false;
  std::array<int, 2> trainInvite{};
  int watchedADEventTimes = 0;
  bool isSigned = false;
  bool isContracted = false;  // Survives the reset.
  int trainCount = 0;
  int famousVisitingTime = 0;
  int watchAdTimesToday = 0;
  std::vector<int> claimPayBackItems;
  ORV_FIELDS(nextRefreshDate, travelTimes, hasBeenSetDate, trainInvite, watchedADEventTimes, isSigned,
             isContracted, trainCount, famousVisitingTime, watchAdTimesToday, claimPayBackItems);

  // Starts a new day when one is due. Either way the next reset's deadline is armed afterwards.
  void TryResetNums();
  void ResetNums();
  void FirstTimeDateSet();
};

}  // namespace orv
