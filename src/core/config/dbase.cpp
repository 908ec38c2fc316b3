/*
 * Gives the rest of the game read access to the configuration by forwarding to the one Tables
 * object that Service hands out. Nothing is stored, built or checked here: the loaders fill that
 * object row by row, and Init sets its SValue last. The results are const references into the
 * shared object, so they show its present state and copy nothing. Where two functions return the
 * same record type, as AllTasks and AllTasksByLvls do, one data file feeds both.
 */
#include "core/config/dbase.h"

#include "core/config/tables.h"
#include "engine/engine.h"

namespace orv::DBase {

// Loads nothing by itself; a call made before Init gets the view as it stands at that moment.
const KeyedView<TaskInfo>& AllTasks() {
  return Service<Tables>().AllTasks;
}
const GroupedView<TaskInfo>& AllTasksByLvls() {
  return Service<Tables>().AllTasksByLvls;
}
// The key is the enum itself and leads to a list of rows, so several records may share one type.
const TableView<OHManClass, Rows<OHmanInfo>>& AllOHMans() {
  return Service<Tables>().AllOHMans;
}
const KeyedView<MHRoomInfo>& AllMHRooms() {
  return Service<Tables>().AllMHRooms;
}
const GroupedView<MHRoomInfo>& AllRoomAccsByType() {
  return Service<Tables>().AllRoomAccsByType;
}
const KeyedView<MHInfo>& AllMHs() {
  return Service<Tables>().AllMHs;
}
const GroupedView<MHInfo>& AllMHs_Series() {
  return Service<Tables>().AllMHs_Series;
}
const KeyedView<DecorationInfo>& AllDecos() {
  return Service<Tables>().AllDecos;
}
const GroupedView<DecorationInfo>& AllDecosByType() {
  return Service<Tables>().AllDecosByType;
}
// There is no view of achievements by id here, so LoadAchieve takes the number for its log line
// from this one.
const GroupedView<AchievInfo>& AllAchieves() {
  return Service<Tables>().AllAchieves;
}
const KeyedView<MerchantInfo>& AllMerchant() {
  return Service<Tables>().AllMerchant;
}
const GroupedView<MerchantInfo>& allMerchantsByType() {
  return Service<Tables>().allMerchantsByType;
}
const KeyedView<GachaInfo>& allGachas() {
  return Service<Tables>().allGachas;
}
const KeyedView<CollectionInfo>& allCollections() {
  return Service<Tables>().allCollections;
}
const GroupedView<CollectionInfo>& allCollectionsByType() {
  return Service<Tables>().allCollectionsByType;
}
const KeyedView<UnlockConditionInfo>& allUnlockConditions() {
  return Service<Tables>().allUnlockConditions;
}
const GroupedView<UnlockConditionInfo>& allUnlockConditionsBytypes() {
  return Service<Tables>().allUnlockConditionsBytypes;
}
const KeyedView<AssembleInfo>& allBodyParts() {
  return Service<Tables>().allBodyParts;
}
const GroupedView<AssembleInfo>& allBodyPartsByType() {
  return Service<Tables>().allBodyPartsByType;
}
const KeyedView<TravelInfo>& allTravels() {
  return Service<Tables>().allTravels;
}
const KeyedView<MHStoryInfo>& allMHStories() {
  return Service<Tables>().allMHStories;
}
const KeyedView<FamousInfo>& allFamous() {
  return Service<Tables>().allFamous;
}
const KeyedView<BalloonInfo>& allBallons() {
  return Service<Tables>().allBallons;
}
const GroupedView<SellMHBidInfo>& allBuyerBidByLevel() {
  return Service<Tables>().allBuyerBidByLevel;
}
const KeyedView<RandomEventInfo>& allRandomEvents() {
  return Service<Tables>().allRandomEvents;
}
const KeyedView<SAMInfo>& allSAMName() {
  return Service<Tables>().allSAMName;
}
// A plain list without keys. LoadSAM fills it from the same file as allSAMName.
const Rows<SAMInfo>& allMusics() {
  return Service<Tables>().allMusics;
}
const KeyedView<AdEventInfo>& allADEvents() {
  return Service<Tables>().allADEvents;
}
const KeyedView<BubbleInfo>& allOhManBubbles() {
  return Service<Tables>().allOhManBubbles;
}
const GroupedView<BubbleInfo>& allOhManBubblesByTypes() {
  return Service<Tables>().allOhManBubblesByTypes;
}
const KeyedView<HelpInfo>& allHelps() {
  return Service<Tables>().allHelps;
}
const KeyedView<HeartInfo>& allSeriesUnlockConditions() {
  return Service<Tables>().allSeriesUnlockConditions;
}
const KeyedView<RateInfo>& allRates() {
  return Service<Tables>().allRates;
}
const KeyedView<TimedBuildingInfo>& allTimedBuildings() {
  return Service<Tables>().allTimedBuildings;
}
const KeyedView<SignInInfo>& AllSignIns() {
  return Service<Tables>().AllSignIns;
}
const KeyedView<WheelInfo>& allWheels() {
  return Service<Tables>().allWheels;
}
const KeyedView<RateConditionInfo>& allRateConditions() {
  return Service<Tables>().allRateConditions;
}
// LoadLocalization looks at this view to tell whether the translations are already there.
const KeyedView<LocalizationInfo>& allLocalizations() {
  return Service<Tables>().allLocalizations;
}
// Leads from a Chinese text straight to its row. The mapped value is a pointer, which relies on
// rows keeping their address.
const TableView<std::string, const LocalizationInfo*>& allLocalization_Chinese() {
  return Service<Tables>().allLocalization_Chinese;
}
const KeyedView<HandbookRewardInfo>& allGalleryRewards() {
  return Service<Tables>().allGalleryRewards;
}
const GroupedView<NotEnoughHintInfo>& allNotEnoughHintsByTypes() {
  return Service<Tables>().allNotEnoughHintsByTypes;
}
// The type needs its namespace because inside DBase the plain name means this function. Init
// assigns the object after the registry builders have run, so a builder that reads it does not yet
// see the loaded values.
const orv::SValue& SValue() {
  return Service<Tables>().sValue;
}

}  // namespace orv::DBase
