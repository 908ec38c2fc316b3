// The saved state of trips, capsule machines, timed buildings, the piggy bank and the collector rating.
#pragma once

#include <array>
#include <string>

#include "core/enums/item_type.h"
#include "core/fields.h"
#include "engine/base/ordered_map.h"

namespace orv {

// One of the three travel slots. A trip under way keeps its position when the offers are redrawn.
struct TravelProgress {
  enum class TravelStat { NotStarted, InProgress, Finished, Claimed };

  int id = 0;  // The destination.
  TravelStat travelStat = TravelStat::NotStarted;
  OrderedMap<ItemType, int> rewardItems;
  int collectionID = 0;
  ORV_FIELDS(id, travelStat, rewardItems, collectionID);

  void SetReward();
  void StartTravel();
  void FinishTravel();
};

// One capsule machine.
struct GachaProgress {
  GachaProgress() = default;
  explicit GachaProgress(int machine);  // With a full day's draws.

  int remainedTimes = 0;
  int id = 0;
  ORV_FIELDS(remainedTimes, id);

  void ReSet();
  void FinishCountDown() const;
};

enum class TimedBuidingState { NotBuilt, Building, Built };

struct TimedBuidingProgress {
  static constexpr int kCount = 8;  // The buildings are numbered from 1.

  int buildingIndex = 0;
  TimedBuidingState buildingStat = TimedBuidingState::NotBuilt;
  ORV_FIELDS(buildingIndex, buildingStat);
};

struct PiggyBankStrut {
  bool isUnlock = false;
  int storeMoney = 0;
  ORV_FIELDS(isUnlock, storeMoney);

  void SingleCountReward();
  void OffLineReward(int offlineSecs);
};

// The rating points that come from neither rooms, toys nor badges.
struct OtherRateStruct {
  std::array<int, 5> rate{};  // Sum, facilities, famous visitors, bad remark, good remark.
  std::string posStr;
  std::string negStr;
  ORV_FIELDS(rate, posStr, negStr);
};

// The collector level and the scores of the last rating.
struct CollectorRateStruct {
  static constexpr int kTopLevel = 9;

  int level = 1;
  int totalScore = 0;
  int roomScore = 0;
  std::array<int, 3> badgeScore{};  // Sum, complete series, badges.
  std::array<int, 7> toyScore{};    // Sum, complete series, then qualities 1 to 5.
  OtherRateStruct otherScore;
  ORV_FIELDS(level, totalScore, roomScore, badgeScore, toyScore, otherScore);

  void StartRate();
  void CalculateTotal();
  void LevelUp();
};

}  // namespace orv
