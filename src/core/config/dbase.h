#pragma once

#include <initializer_list>
#include <string>

#include "core/config/records.h"
#include "core/config/table_view.h"
#include "core/enums/park_enums.h"

// The configuration store: every table of the game, loaded once at start-up and read-only from then on.
// Views are keyed by id and list their rows in file order, unless noted. Rows keep their address.
namespace orv::DBase {

// Builds one of the rules' handler registries and adds its line to the start-up log.
using RegistryBuilder = void (*)(std::string& fileString);

// Loads the packaged data files. Throws TableError, naming the file and the cause.
void Init(std::initializer_list<RegistryBuilder> registryBuilders = {});
// Loads the translation table alone, for the screens shown before the rest; Init keeps it.
void InitTranslations();

const KeyedView<TaskInfo>& AllTasks();
const GroupedView<TaskInfo>& AllTasksByLvls();              // by lv, sorted by order
const TableView<OHManClass, Rows<OHmanInfo>>& AllOHMans();  // by ohManType
const KeyedView<MHRoomInfo>& AllMHRooms();
const GroupedView<MHRoomInfo>& AllRoomAccsByType();  // by roomType, sorted by level
const KeyedView<MHInfo>& AllMHs();
const GroupedView<MHInfo>& AllMHs_Series();  // by mhType
const KeyedView<DecorationInfo>& AllDecos();
const GroupedView<DecorationInfo>& AllDecosByType();  // by type, sorted by level
const GroupedView<AchievInfo>& AllAchieves();         // by achieveType, sorted by area
const KeyedView<MerchantInfo>& AllMerchant();
const GroupedView<MerchantInfo>& allMerchantsByType();  // by type
const KeyedView<GachaInfo>& allGachas();
const KeyedView<CollectionInfo>& allCollections();
const GroupedView<CollectionInfo>& allCollectionsByType();  // by type, sorted by level
const KeyedView<UnlockConditionInfo>& allUnlockConditions();
const GroupedView<UnlockConditionInfo>& allUnlockConditionsBytypes();  // by type, sorted by amount
const KeyedView<AssembleInfo>& allBodyParts();
const GroupedView<AssembleInfo>& allBodyPartsByType();  // by bodyPart
const KeyedView<TravelInfo>& allTravels();
const KeyedView<MHStoryInfo>& allMHStories();
const KeyedView<FamousInfo>& allFamous();  // by famouID
const KeyedView<BalloonInfo>& allBallons();
const GroupedView<SellMHBidInfo>& allBuyerBidByLevel();  // by level
const KeyedView<RandomEventInfo>& allRandomEvents();
const KeyedView<SAMInfo>& allSAMName();
const Rows<SAMInfo>& allMusics();  // the tunes among the sounds
const KeyedView<AdEventInfo>& allADEvents();
const KeyedView<BubbleInfo>& allOhManBubbles();
const GroupedView<BubbleInfo>& allOhManBubblesByTypes();  // by type
const KeyedView<HelpInfo>& allHelps();
const KeyedView<HeartInfo>& allSeriesUnlockConditions();  // by unlock
const KeyedView<RateInfo>& allRates();
const KeyedView<TimedBuildingInfo>& allTimedBuildings();
const KeyedView<SignInInfo>& AllSignIns();
const KeyedView<WheelInfo>& allWheels();
const KeyedView<RateConditionInfo>& allRateConditions();
const KeyedView<LocalizationInfo>& allLocalizations();
const TableView<std::string, const LocalizationInfo*>& allLocalization_Chinese();  // by chineseValue
const KeyedView<HandbookRewardInfo>& allGalleryRewards();
const GroupedView<NotEnoughHintInfo>& allNotEnoughHintsByTypes();  // by type
const orv::SValue& SValue();

}  // namespace orv::DBase
