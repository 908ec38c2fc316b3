// Lifetime counters, never reset. Tasks and achievements watch them.
#pragma once

#include <vector>

#include "core/fields.h"

namespace orv {

struct RecordingNums {
  int totalDrawedTimes = 0;
  int travelTimes = 0;
  int loggedDays = 0;
  int buildLevelUpTimes = 0;
  int buildFacilityTimes = 0;
  int upgradeCollections = 0;  // Level-ups from level 1 upwards.
  int ballonClickedTimes = 0;
  int adTimes = 0;
  int ohManRecruitTimes = 0;
  int trainTicketTimes = 0;
  int claimAchiTimes = 0;
  int claimGalleryTimes = 0;
  int ohManBubbleTimes_Coin = 0;
  int ohManBubbleTimes_OhGas = 0;
  int ohManEventTimes = 0;
  int wheelTimes = 0;
  int piggyBankClickTimes = 0;
  std::vector<int> lootedMH;      // Toys ever owned, in order of first gain.
  std::vector<int> lootedMHType;  // Series ever owned; the position is the room window's red-dot sub id.
  int fashionManBoughtTimes = 0;
  int gachaBoughTimes = 0;
  std::vector<int> finishCollectMHTyps;  // Series once owned in full.
  int merchantPurchase = 0;
  int DIYBootTimes = 0;
  int collectedCoins = 0;
  int signedDays = 0;
  ORV_FIELDS(totalDrawedTimes, travelTimes, loggedDays, buildLevelUpTimes, buildFacilityTimes,
             upgradeCollections, ballonClickedTimes, adTimes, ohManRecruitTimes, trainTicketTimes,
             claimAchiTimes, claimGalleryTimes, ohManBubbleTimes_Coin, ohManBubbleTimes_OhGas,
             ohManEventTimes, wheelTimes, piggyBankClickTimes, lootedMH, lootedMHType, fashionManBoughtTimes,
             gachaBoughTimes, finishCollectMHTyps, merchantPurchase, DIYBootTimes, collectedCoins,
             signedDays);
};

}  // namespace orv
