#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "state/records/base_info.h"
#include "state/records/daily_nums.h"
#include "state/records/func_ratio_modifier.h"
#include "state/records/progress_info.h"
#include "state/records/recording_nums.h"

namespace orv {

struct SavedData;

// The live game state: the five saved records, and the operations that change what the player owns.
// The operations never refuse for want of funds, so callers check the price first. Given an id, level or slot
// that the tables lack, they log a red line and change nothing.
class GameData {
 public:
  RecordingNums recNums;
  DailyNums dailyNums;
  BaseInfo baseInfo;
  FuncRatioModifier modifier;
  ProgressInfo progress;

  // Not saved.
  int pickedMusicIndex = 0;             // 0 leaves the music to the time of day.
  bool isLastAdTicket = true;           // Advertisement offers alternate between tickets and coins.
  OrderedMap<int, int> lootedMHByType;  // Series to copies held.
  OrderedMap<int, std::vector<int>> lootedBodyPartByType;  // See FunctionScript::SetLootedBodyPartByType.
  DateTime startTime;                         // UTC; play since then is not yet in baseInfo.totalTime.
  OrderedMap<WindowType, int> unlockedStars;  // The star total that opens a window.

  // Makes the records of a new game. The locks and tasks follow from progress.Init() when there is no save.
  void Init();
  void LoadData(SavedData d);

  int Money() const { return baseInfo.money; }
  int Heart() const { return baseInfo.heart; }
  int WheelTicket() const { return baseInfo.wheelTicket; }
  int OHPoint() const { return baseInfo.ohPoint; }
  int CurrentStarLvl() const { return baseInfo.currentStarLvl; }
  int PlayTime() const;  // In seconds.
  int MaxTravelTimes() const;
  // Coins a production period: from the facilities, and from the whole park.
  int CoinProduct_Deco() const;
  int TotalCoinProduct() const;
  // The collectibles that random rewards leave out.
  const std::vector<int>& LimitedCollections() const { return limitedCollections_; }
  // The developer's shift of the game's clock.
  TimeSpan OffsetTime() const;
  void SetOffsetTime(TimeSpan offset);

  // Currencies. `source` is the reason given to analytics. With a start point, icons fly from there to the
  // counter, which catches up when they arrive; the amount itself is stored at once.
  void ChangeMoney(int changedValue, std::string_view source, bool isMute = false, bool soundPurchase = true);
  void ChangeMoney(int changedValue, Vec2 startPt, std::string_view source, bool isOnlyOne = false,
                   bool isMute = false);
  void ChangeMHTicket(int changedNumber, std::string_view source);
  void ChangeMHTicket(int changedNumber, Vec2 startPt, std::string_view source);
  void ChangeHeart(int changedValue);  // Unlocks at most one series.
  void ChangeWrench(int changedNumber);
  void ChangeWrench(int changedNumber, Vec2 startPt);
  void ChangeOHPoint(int changedValue, bool isMute = false);
  void ChangeOHPoint(int changedValue, Vec2 startPt, bool isOnlyOne = false);
  void ChangeWheelTicket(int changedValue);
  void SetCurrentStarLvl(int value);

  // Possessions.
  void ChangeMHNumber(int id, int number, bool isSaving = true);
  void ChangeBadgeNum(int id, int number);
  void ChangeBodyPartNum(int id, int number);
  void AddAssembledMH(const AssembledMH& am);
  void ChangeCollectionShards(int typeID, int changedNumber);
  void ChangeOHMAn(OHManClass cls, int number);  // Hires staff.
  void GetFamousMan(int id);

  // Buildings. BuildDeco and BuildHouse also upgrade.
  void BuildDeco(int type, int decoId);
  void UseDeco(int type, int decoId);
  void BuildHouse(int type);
  void PutMHInHouse(int housetype, int pos, int mhIndex);  // Toy 0 empties the slot.

  // The new buyer, valid until the slot's buyers next change; null when the slot is empty.
  const BuyerStruct* GenerateABuyer(int posIndex, bool highLevel = false);
  void RemoveABuyer(int posIndex, const BuyerStruct& singleBuyerMBuyer);
  void AddOrDeleteAnEvent(int id, bool isAdd = true);
  // Moves on to an achievement's next level once the current one has been claimed.
  void ProgressAchievement(int type);
  void SetTravelProgress(std::vector<TravelProgress> slots) { progress.travelProgress = std::move(slots); }
  void SetTravelTimes(int times) { dailyNums.travelTimes = times; }

 private:
  void CountToysBySeries();

  std::vector<int> limitedCollections_;
};

// The running game's state, which GameManager owns.
GameData& Game();

}  // namespace orv
