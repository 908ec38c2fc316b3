// What is still locked, the tasks, the red dots and the state of every side feature.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/park_enums.h"
#include "core/enums/window_type.h"
#include "core/fields.h"
#include "engine/base/ordered_map.h"
#include "state/records/activity_records.h"
#include "state/records/fix_time_event.h"
#include "state/records/held_reward.h"
#include "state/records/trade_records.h"

namespace orv {

struct ProgressInfo {
  static constexpr int kWholeWindow = -5;  // The red-dot sub id that stands for a window as a whole.
  static constexpr int kSellSlots = 2;
  static constexpr int kNormalBalloons = 1;
  static constexpr int kSpecialBalloons = 2;

  std::vector<WindowType> lockedWindows;
  std::vector<int> lockedMHSeries;
  std::vector<int> lockedMaps;
  std::vector<int> lockedMerchantType;
  std::vector<int> lockedOhManBubbleType;
  std::vector<OnScreenDynamicBtn> onScreenBtns;
  OrderedMap<int, TimedBuidingProgress> timedBuildingProgress;
  std::array<std::optional<BidStruct>, kSellSlots> mhSellingBids;
  DeadlineTable impromptuEvents;
  std::optional<PiggyBankStrut> piggyBank;  // Always set once a game has begun or been loaded.
  std::vector<TravelProgress> travelProgress;
  std::vector<GachaProgress> gachaProgress;
  std::optional<MechantStruct> currentMerchant;            // Unset until its window unlocks.
  std::optional<FashionManStruct> fashionMan;              // Likewise.
  std::optional<CollectorRateStruct> collectorRateStruct;  // Always set, like piggyBank.
  int balloonClickTimes = 0;
  int maxTravelTimes = 0;
  float SpdUpBtnEnergy = 1;
  OrderedMap<int, int> AchievementProgress;  // Achievement type to the index of its current level.
  std::vector<int> finishedAchieveType;
  std::vector<int> currentRandomEvents;  // The first is the next.
  int balloonStat = 0;                   // 0 while locked, then kNormalBalloons or kSpecialBalloons.
  std::vector<int> TaskReadyToClaimed;
  std::vector<int> finishedTask;
  std::vector<int> finishedTaskLvls;
  OrderedMap<int, int> taskProgress;
  std::vector<int> currentTask;  // The three slots; 0 once the tasks run out.
  std::vector<int> finishTutorials;
  OrderedMap<int, std::vector<int>> remainedUnlocks;         // Condition type to the ids not yet fired.
  OrderedMap<WindowType, std::vector<int>> redDotsProgress;  // A dot is lit while its window has an entry.
  OrderedMap<int, std::vector<int>> claimedGalleryReward;    // Series to tiers.
  int currentOhPoint_VendorMachines = 0;
  TrainStat currentTrainStat = TrainStat::CD;
  int tutorialStepIndex = 0;
  bool startOhManVisiting = false;
  std::vector<int> lockedDecoTypes;
  std::vector<int> unlockedCollections;
  int currentVisitingFamousSeq = 0;
  OrderedMap<std::string, std::vector<int>> taskByTypes;  // "type_target" to the open tasks that watch it.
  std::vector<HeldReward> heldRewards;  // On their way at the last save; the first is offered next.
  ORV_FIELDS(lockedWindows, lockedMHSeries, lockedMaps, lockedMerchantType, lockedOhManBubbleType,
             onScreenBtns, timedBuildingProgress, mhSellingBids, impromptuEvents, piggyBank, travelProgress,
             gachaProgress, currentMerchant, fashionMan, collectorRateStruct, balloonClickTimes,
             maxTravelTimes, SpdUpBtnEnergy, AchievementProgress, finishedAchieveType, currentRandomEvents,
             balloonStat, TaskReadyToClaimed, finishedTask, finishedTaskLvls, taskProgress, currentTask,
             finishTutorials, remainedUnlocks, redDotsProgress, claimedGalleryReward,
             currentOhPoint_VendorMachines, currentTrainStat, tutorialStepIndex, startOhManVisiting,
             lockedDecoTypes, unlockedCollections, currentVisitingFamousSeq, taskByTypes, heldRewards);

  // Fills a fresh record with the locks, tasks and features of a new game.
  void Init();
  // Rebuilds taskByTypes.
  void SetTaskDetector();

  // A mark asked for while its window is locked is dropped.
  void ChangeRedDotHint(WindowType type, bool isAdd = true, int subID = kWholeWindow);
  bool HasRedDot(WindowType type, int subID = kWholeWindow) const;

  bool IsLocked(WindowType type) const;
  // Opens a feature once, and starts whatever it runs on.
  void UnlockWindow(WindowType type);
  void UnLockMhSeries(int id);
  void UnLockMerchantType(int id);
  void UnlockMap(int id);
  void UnlockBubble(int id);
  void UnlockBalloon(int level);
  void UnlockCollections(int i);

  void SetCurrentTask(int orderIndex, int taskIndex, bool isCheckUnlock = true);
  void LootGalleryReward(int toyType, int rewardIndex);
};

}  // namespace orv
