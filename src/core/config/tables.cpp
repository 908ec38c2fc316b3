/*
 * Files each row of the configuration tables under its indexes. An Add overload first moves the
 * row into the container that owns it, then puts a pointer to that kept row into the grouped view,
 * if the table has one. The pointers stay good because the owners are deque-based and rows are
 * only appended. Grouped lists are either kept in file order or sorted by one field as the rows
 * arrive, so no final sorting step is needed.
 */
#include "core/config/tables.h"

#include <algorithm>
#include <utility>

namespace orv {
namespace {

// The value of SAMInfo::type that also puts a row into allMusics.
constexpr int kMusicType = 1;

// Inserts behind the rows of equal rank, so that those keep their file order.
template <class Record, class Rank>
void InsertSorted(Rows<Record>& rows, const Record& row, Rank Record::*rank) {
  // Compares through a member pointer, so one helper serves different records and fields. With
  // ranks 1, 2, 2, 5 in the list, a new row of rank 2 goes to index 3: upper_bound returns the
  // first row that ranks above it. The list must already be sorted, which holds as long as rows
  // enter it only through this helper.
  const auto ranksBelow = [rank](const Record* a, const Record* b) { return a->*rank < b->*rank; };
  rows.insert(std::upper_bound(rows.begin(), rows.end(), &row, ranksBelow), &row);
}

}  // namespace

Tables::Tables() = default;
Tables::~Tables() = default;

void Tables::Add(TaskInfo row) {
  // Reading row.id beside std::move(row) is sound: the view takes the row by reference and moves
  // it only after its check for a taken key. From here on use `kept`, since `row` has been moved
  // from. A duplicate id throws before the grouped view is touched.
  const auto& kept = AllTasks.Add(row.id, std::move(row));
  InsertSorted(AllTasksByLvls.Group(kept.lv), kept, &TaskInfo::order);
}

void Tables::Add(OHmanInfo row) {
  // This table has no keyed view, so the deque owns the row and nothing is checked for duplicates.
  const auto& kept = staff_.emplace_back(std::move(row));
  // The table stores the class as a number; the cast makes it the key of the view. Rows of a class
  // stay in file order.
  AllOHMans.Group(static_cast<OHManClass>(kept.ohManType)).push_back(&kept);
}

void Tables::Add(MHRoomInfo row) {
  const auto& kept = AllMHRooms.Add(row.id, std::move(row));
  InsertSorted(AllRoomAccsByType.Group(kept.roomType), kept, &MHRoomInfo::level);
}

void Tables::Add(MHInfo row) {
  const auto& kept = AllMHs.Add(row.id, std::move(row));
  AllMHs_Series.Group(kept.mhType).push_back(&kept);
}

void Tables::Add(DecorationInfo row) {
  const auto& kept = AllDecos.Add(row.id, std::move(row));
  InsertSorted(AllDecosByType.Group(kept.type), kept, &DecorationInfo::level);
}

void Tables::Add(AchievInfo row) {
  const auto& kept = achievements_.emplace_back(std::move(row));
  // Sorted by area within one achieveType: rows arriving with areas 3, 1, 2 end up as 1, 2, 3.
  InsertSorted(AllAchieves.Group(kept.achieveType), kept, &AchievInfo::area);
}

void Tables::Add(MerchantInfo row) {
  const auto& kept = AllMerchant.Add(row.id, std::move(row));
  allMerchantsByType.Group(kept.type).push_back(&kept);
}

void Tables::Add(GachaInfo row) {
  // With a single view there is nothing more to file, so the returned reference is dropped.
  allGachas.Add(row.id, std::move(row));
}

void Tables::Add(CollectionInfo row) {
  const auto& kept = allCollections.Add(row.id, std::move(row));
  InsertSorted(allCollectionsByType.Group(kept.type), kept, &CollectionInfo::level);
}

void Tables::Add(UnlockConditionInfo row) {
  const auto& kept = allUnlockConditions.Add(row.id, std::move(row));
  InsertSorted(allUnlockConditionsBytypes.Group(kept.type), kept, &UnlockConditionInfo::amount);
}

void Tables::Add(AssembleInfo row) {
  const auto& kept = allBodyParts.Add(row.id, std::move(row));
  allBodyPartsByType.Group(kept.bodyPart).push_back(&kept);
}

void Tables::Add(TravelInfo row) {
  allTravels.Add(row.id, std::move(row));
}

void Tables::Add(MHStoryInfo row) {
  allMHStories.Add(row.id, std::move(row));
}

void Tables::Add(FamousInfo row) {
  // The key column is famouID here, not id.
  allFamous.Add(row.famouID, std::move(row));
}

void Tables::Add(BalloonInfo row) {
  allBallons.Add(row.id, std::move(row));
}

void Tables::Add(SellMHBidInfo row) {
  const auto& kept = bids_.emplace_back(std::move(row));
  allBuyerBidByLevel.Group(kept.level).push_back(&kept);
}

void Tables::Add(RandomEventInfo row) {
  allRandomEvents.Add(row.id, std::move(row));
}

void Tables::Add(SAMInfo row) {
  const auto& kept = allSAMName.Add(row.id, std::move(row));
  // Music rows are in both places: allSAMName owns them, and allMusics points at them in file
  // order.
  if (kept.type == kMusicType) allMusics.push_back(&kept);
}

void Tables::Add(AdEventInfo row) {
  allADEvents.Add(row.id, std::move(row));
}

void Tables::Add(BubbleInfo row) {
  const auto& kept = allOhManBubbles.Add(row.id, std::move(row));
  allOhManBubblesByTypes.Group(kept.type).push_back(&kept);
}

void Tables::Add(HelpInfo row) {
  allHelps.Add(row.id, std::move(row));
}

void Tables::Add(HeartInfo row) {
  // Keyed by the unlock column, so two rows with the same unlock value throw.
  allSeriesUnlockConditions.Add(row.unlock, std::move(row));
}

void Tables::Add(RateInfo row) {
  allRates.Add(row.id, std::move(row));
}

void Tables::Add(TimedBuildingInfo row) {
  allTimedBuildings.Add(row.id, std::move(row));
}

void Tables::Add(SignInInfo row) {
  AllSignIns.Add(row.id, std::move(row));
}

void Tables::Add(WheelInfo row) {
  allWheels.Add(row.id, std::move(row));
}

void Tables::Add(RateConditionInfo row) {
  allRateConditions.Add(row.id, std::move(row));
}

void Tables::Add(LocalizationInfo row) {
  // Checked before either view is touched, because the text is the key of the second one.
  if (row.chineseValue.empty()) {
    throw TableError("the row with id " + std::to_string(row.id) + " has no chineseValue");
  }
  const auto& kept = allLocalizations.Add(row.id, std::move(row));
  // This view maps the text to a pointer, not to a second copy of the row. Two rows with the same
  // text are refused here even when their ids differ.
  allLocalization_Chinese.Add(kept.chineseValue, &kept);
}

void Tables::Add(HandbookRewardInfo row) {
  allGalleryRewards.Add(row.id, std::move(row));
}

void Tables::Add(NotEnoughHintInfo row) {
  const auto& kept = hints_.emplace_back(std::move(row));
  allNotEnoughHintsByTypes.Group(kept.type).push_back(&kept);
}

}  // namespace orv
