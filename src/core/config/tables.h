/*
 * Keeps the configuration tables in memory and offers them through views. A KeyedView holds its
 * rows by value, while a GroupedView holds lists of pointers to rows owned by the keyed view or by
 * one of the private deques. Rows therefore go in through Add, which fills the owner first and the
 * groups second; writing to a view directly would leave the others out of step. Looking up an
 * absent key with at() or [] throws, while Find returns null.
 */
#pragma once

#include <deque>
#include <string>

#include "core/config/dbase.h"

namespace orv {

// The service behind DBase: owns the rows and indexes them. Only the loader and tests write to it:
//   Service<Tables>().Add(MHInfo{.id = 1, .mhType = 1});
class Tables {
 public:
  Tables();
  ~Tables();
  // A copy would carry over the pointers of the grouped views, which would still lead to the rows
  // of the source object.
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // Each files the row in every view of its table. A key that is taken throws TableError.
  void Add(TaskInfo row);
  // Has no keyed view, like the overloads for AchievInfo, SellMHBidInfo and NotEnoughHintInfo:
  // these refuse no duplicates.
  void Add(OHmanInfo row);
  void Add(MHRoomInfo row);
  void Add(MHInfo row);
  void Add(DecorationInfo row);
  void Add(AchievInfo row);
  void Add(MerchantInfo row);
  void Add(GachaInfo row);
  void Add(CollectionInfo row);
  void Add(UnlockConditionInfo row);
  void Add(AssembleInfo row);
  void Add(TravelInfo row);
  void Add(MHStoryInfo row);
  void Add(FamousInfo row);
  void Add(BalloonInfo row);
  void Add(SellMHBidInfo row);
  void Add(RandomEventInfo row);
  void Add(SAMInfo row);
  void Add(AdEventInfo row);
  void Add(BubbleInfo row);
  void Add(HelpInfo row);
  void Add(HeartInfo row);
  void Add(RateInfo row);
  void Add(TimedBuildingInfo row);
  void Add(SignInInfo row);
  void Add(WheelInfo row);
  void Add(RateConditionInfo row);
  void Add(LocalizationInfo row);
  void Add(HandbookRewardInfo row);
  void Add(NotEnoughHintInfo row);

  // The two strings name the table and the key column in error messages. A second task with id 5
  // gives "table Task has two rows with id 5".
  KeyedView<TaskInfo> AllTasks{"Task", "id"};
  // Each level's list is sorted by `order`, ascending; equal orders keep their file order.
  GroupedView<TaskInfo> AllTasksByLvls{"Task", "lv"};
  // Keyed by the enum instead of an int; error messages show its number.
  TableView<OHManClass, Rows<OHmanInfo>> AllOHMans{"OHman", "ohManType"};
  KeyedView<MHRoomInfo> AllMHRooms{"MHRoom", "id"};
  // Sorted by level within a roomType, as AllDecosByType and allCollectionsByType are within a
  // type.
  GroupedView<MHRoomInfo> AllRoomAccsByType{"MHRoom", "roomType"};
  KeyedView<MHInfo> AllMHs{"MH", "id"};
  // In file order within a series. A series without rows has no entry, so at() throws for it
  // instead of giving an empty list.
  GroupedView<MHInfo> AllMHs_Series{"MH", "mhType"};
  KeyedView<DecorationInfo> AllDecos{"Decoration", "id"};
  GroupedView<DecorationInfo> AllDecosByType{"Decoration", "type"};
  // Sorted by area; the rows themselves are in achievements_.
  GroupedView<AchievInfo> AllAchieves{"Achiev", "achieveType"};
  KeyedView<MerchantInfo> AllMerchant{"Merchant", "id"};
  GroupedView<MerchantInfo> allMerchantsByType{"Merchant", "type"};
  KeyedView<GachaInfo> allGachas{"Gacha", "id"};
  KeyedView<CollectionInfo> allCollections{"Collection", "id"};
  GroupedView<CollectionInfo> allCollectionsByType{"Collection", "type"};
  KeyedView<UnlockConditionInfo> allUnlockConditions{"UnlockCondition", "id"};
  // Sorted by amount, ascending, within one type.
  GroupedView<UnlockConditionInfo> allUnlockConditionsBytypes{"UnlockCondition", "type"};
  KeyedView<AssembleInfo> allBodyParts{"Assemble", "id"};
  GroupedView<AssembleInfo> allBodyPartsByType{"Assemble", "bodyPart"};
  KeyedView<TravelInfo> allTravels{"Travel", "id"};
  KeyedView<MHStoryInfo> allMHStories{"MHStory", "id"};
  KeyedView<FamousInfo> allFamous{"Famous", "famouID"};
  KeyedView<BalloonInfo> allBallons{"Balloon", "id"};
  GroupedView<SellMHBidInfo> allBuyerBidByLevel{"SellMHBid", "level"};
  KeyedView<RandomEventInfo> allRandomEvents{"RandomEvent", "id"};
  KeyedView<SAMInfo> allSAMName{"SAM", "id"};
  // Points at the rows of allSAMName whose type marks them as music, in file order. A plain list,
  // so it may be empty and has no lookup by key.
  Rows<SAMInfo> allMusics;
  KeyedView<AdEventInfo> allADEvents{"AdEvent", "id"};
  KeyedView<BubbleInfo> allOhManBubbles{"Bubble", "id"};
  GroupedView<BubbleInfo> allOhManBubblesByTypes{"Bubble", "type"};
  KeyedView<HelpInfo> allHelps{"Help", "id"};
  // The key is the unlock column, so look rows up by that value and not by an id.
  KeyedView<HeartInfo> allSeriesUnlockConditions{"Heart", "unlock"};
  KeyedView<RateInfo> allRates{"Rate", "id"};
  KeyedView<TimedBuildingInfo> allTimedBuildings{"TimedBuilding", "id"};
  KeyedView<SignInInfo> AllSignIns{"SignIn", "id"};
  KeyedView<WheelInfo> allWheels{"Wheel", "id"};
  KeyedView<RateConditionInfo> allRateConditions{"RateCondition", "id"};
  KeyedView<LocalizationInfo> allLocalizations{"Localization", "id"};
  // Finds a row by its exact Chinese text. The row belongs to allLocalizations, and the value is a
  // pointer, so Find gives a pointer to a pointer.
  TableView<std::string, const LocalizationInfo*> allLocalization_Chinese{"Localization", "chineseValue"};
  KeyedView<HandbookRewardInfo> allGalleryRewards{"HandbookReward", "id"};
  GroupedView<NotEnoughHintInfo> allNotEnoughHintsByTypes{"NotEnoughHint", "type"};
  // A single record, not a view: it has no key, and no Add overload fills it.
  SValue sValue;

 private:
  // The rows of the tables that have only a grouped view.
  std::deque<OHmanInfo> staff_;
  // A deque leaves its elements in place when it grows at the end. A vector would move them and
  // leave the pointers in AllAchieves dangling.
  std::deque<AchievInfo> achievements_;
  std::deque<SellMHBidInfo> bids_;
  std::deque<NotEnoughHintInfo> hints_;
};

}  // namespace orv
