// Players' saves depend on every name below, and on the defaults where an older file lacks a member.

#include <gtest/gtest.h>

#include "core/persistence/json.h"
#include "state/saved_data.h"

namespace orv {
namespace {

// Each record's text is compared whole, so a member renamed, moved, added or given another default
// fails here, as does an integer turned into a float, since 0 prints as 0 and 0.0 as 0.0. The
// adjacent raw strings are joined into one, with no line breaks between them.
TEST(RecordFormat, NewRecordsKeepTheirMembersOrderAndDefaults) {
  // An empty map prints as {}, an empty list as [] and an unset optional as null. Changing the
  // kind of container therefore changes the format even when the member keeps its name.
  EXPECT_EQ(ToJson(BaseInfo{}),
            R"({"MHTicket":0,"wrench":0,"money":0,"heart":0,"ohPoint":0,"currentStarLvl":0,)"
            R"("wheelTicket":0,"coinProduct_Deco":0.0,"builtHouse":{},"lootedOHMan":{},"lootedMH":{},)"
            R"("lootedBadge":{},"lootedBodyPart":{},"onScreenPickUps":{},"currentAssembledMhs":[],)"
            R"("lootedAssembledMhs":[],"lootedFamousOhMan":[],"currentLeveldDeco":{},"currentUseDeco":{},)"
            R"("collections":{},"myHeadProtrait":0,"hearProtrait_DIY":null,"totalTime":0.0})");
  // trainTicket is the one integer among these modifiers, hence its 0 between members that print
  // 0.0.
  EXPECT_EQ(ToJson(FuncRatioModifier{}),
            R"({"coinProduct_Deco_Ratio":0.0,"coinProduct_House_Ratio":0.0,"coinPerMinTime_Ratio":0.0,)"
            R"("trainCD_Ratio":0.0,"trainTicket":0,"sellBidPrice_Ratio":0.0,"decoBuildingCost_Ratio":0.0,)"
            R"("houseBuildingCost_Ratio":0.0,"ohManRecruitCost_Ratio":0.0,)"
            R"("extraBodyPartChance_Ratio":0.0,"gachaPrice_Ratio":0.0,"fashionManRefreshCD_Ratio":0.0,)"
            R"("fashionManPrice_Ratio":0.0,"hIddenMHRatio":0.0,"coinBubbleRatio":0.0,)"
            R"("travelGoldRewardRatio":0.0,"travelDesRefreshCDRatio":0.0,"travelHighValueDesRatio":0.0})");
  // lootedMH is a list here but a map in BaseInfo, so the two members of that name cannot share a
  // type.
  EXPECT_EQ(ToJson(RecordingNums{}),
            R"({"totalDrawedTimes":0,"travelTimes":0,"loggedDays":0,"buildLevelUpTimes":0,)"
            R"("buildFacilityTimes":0,"upgradeCollections":0,"ballonClickedTimes":0,"adTimes":0,)"
            R"("ohManRecruitTimes":0,"trainTicketTimes":0,"claimAchiTimes":0,"claimGalleryTimes":0,)"
            R"("ohManBubbleTimes_Coin":0,"ohManBubbleTimes_OhGas":0,"ohManEventTimes":0,"wheelTimes":0,)"
            R"("piggyBankClickTimes":0,"lootedMH":[],"lootedMHType":[],"fashionManBoughtTimes":0,)"
            R"("gachaBoughTimes":0,"finishCollectMHTyps":[],"merchantPurchase":0,"DIYBootTimes":0,)"
            R"("collectedCoins":0,"signedDays":0})");
  // trainInvite has a fixed length of two and prints its zeros even in a new record, unlike
  // claimPayBackItems, which starts empty.
  EXPECT_EQ(ToJson(DailyNums{}),
            R"({"nextRefreshDate":null,"travelTimes":0,"hasBeenSetDate":false,"trainInvite":[0,0],)"
            R"("watchedADEventTimes":0,"isSigned":false,"isContracted":false,"trainCount":0,)"
            R"("famousVisitingTime":0,"watchAdTimesToday":0,"claimPayBackItems":[]})");
  // mhSellingBids has two slots that are there from the start and are null while nothing is
  // listed. SpdUpBtnEnergy is the one number that does not start at zero: a file without it is to
  // load as 1.0.
  EXPECT_EQ(ToJson(ProgressInfo{}),
            R"({"lockedWindows":[],"lockedMHSeries":[],"lockedMaps":[],"lockedMerchantType":[],)"
            R"("lockedOhManBubbleType":[],"onScreenBtns":[],"timedBuildingProgress":{},)"
            R"("mhSellingBids":[null,null],"impromptuEvents":{},"piggyBank":null,"travelProgress":[],)"
            R"("gachaProgress":[],"currentMerchant":null,"fashionMan":null,"collectorRateStruct":null,)"
            R"("balloonClickTimes":0,"maxTravelTimes":0,"SpdUpBtnEnergy":1.0,"AchievementProgress":{},)"
            R"("finishedAchieveType":[],"currentRandomEvents":[],"balloonStat":0,"TaskReadyToClaimed":[],)"
            R"("finishedTask":[],"finishedTaskLvls":[],"taskProgress":{},"currentTask":[],)"
            R"("finishTutorials":[],"remainedUnlocks":{},"redDotsProgress":{},"claimedGalleryReward":{},)"
            R"("currentOhPoint_VendorMachines":0,"currentTrainStat":0,"tutorialStepIndex":0,)"
            R"("startOhManVisiting":false,"lockedDecoTypes":[],"unlockedCollections":[],)"
            R"("currentVisitingFamousSeq":0,"taskByTypes":{},"heldRewards":[]})");
  // The five places of shownMH are always written, with 0 for a place that shows nothing, so a
  // toy's index in the list is its place in the house.
  EXPECT_EQ(ToJson(HouseInfo{}), R"({"type":0,"houseRoomLvl":0,"shownMH":[0,0,0,0,0]})");
  EXPECT_EQ(ToJson(PickUpStruct{}), R"({"type":0,"number":0})");
  EXPECT_EQ(ToJson(AssembledMH{}), R"({"headID":0,"bodyID":0,"armID":0,"legID":0,"mhName":""})");
  EXPECT_EQ(ToJson(CollectionStruct{}),
            R"({"id":0,"level":0,"shardNumbers":0,"previousSharNumbers":0,"previousLvl":0})");
}

// Where defaults would leave a nested record or an enum out of the text, these records are filled
// in just far enough to bring it in.
TEST(RecordFormat, SoDoTheRecordsOfTheSideFeatures) {
  // An enum member is saved as its number: Built becomes 2. Reordering the enumerators would
  // change the meaning of existing saves even though no name changes.
  EXPECT_EQ(ToJson(TimedBuidingProgress{3, TimedBuidingState::Built}),
            R"({"buildingIndex":3,"buildingStat":2})");
  EXPECT_EQ(ToJson(PiggyBankStrut{}), R"({"isUnlock":false,"storeMoney":0})");
  EXPECT_EQ(ToJson(GachaProgress{}), R"({"remainedTimes":0,"id":0})");
  // ItemType is saved by name when it is the key of a map, as in "MHTicket":5, whereas travelStat
  // is saved as the number 3. Renaming an ItemType enumerator thus breaks saves too.
  EXPECT_EQ(ToJson(TravelProgress{7, TravelProgress::TravelStat::Claimed, {{ItemType::MHTicket, 5}}}),
            R"({"id":7,"travelStat":3,"rewardItems":{"MHTicket":5},"collectionID":0})");
  // One default buyer is put in so that the nested record's members are checked as well; an empty
  // list would print only [].
  EXPECT_EQ(ToJson(BidStruct{.buyers = {BuyerStruct()}}),
            R"({"mhID":0,"assembledMH":null,"buyers":[{"name":"","level":0,"items":{},"hasCollection":false,)"
            R"("collectionType":0,"collectionNumber":0,"qualityLevel":0}]})");
  // As a plain member the same ItemType is a number, 5 for Badge. Both its names and its values
  // are therefore part of the format. limitedTimes starts out true.
  EXPECT_EQ(ToJson(MechantStruct{.sourceItems = {{.type = ItemType::Badge}}}),
            R"({"sourceItems":[{"limitedTimes":true,"type":5,"subID":0,"number":0,"isBought":false,)"
            R"("merchantID":0}],"targetItems":[],"isOnSale":false})");
  EXPECT_EQ(ToJson(FashionManStruct{}),
            R"({"possibleSeriesList":[],"actualSeriesID":0,"shakeTimes":0,"currentExcludeSeries":[],)"
            R"("isBought":false})");
  // The level starts at 1, not 0, and the lengths of the score lists, three, seven and five, are
  // fixed parts of the record.
  EXPECT_EQ(ToJson(CollectorRateStruct{}),
            R"({"level":1,"totalScore":0,"roomScore":0,"badgeScore":[0,0,0],"toyScore":[0,0,0,0,0,0,0],)"
            R"("otherScore":{"rate":[0,0,0,0,0],"posStr":"","negStr":""}})");
  // closeAct and isOfferedAgain are set here and yet absent from the text, which shows that
  // neither is saved. Integer keys become strings, as in "101":2, and followUp is saved as the
  // number 1.
  EXPECT_EQ(ToJson(HeldReward{.bundle = {.rewardItems = {{ItemType::Coin, 200}},
                                         .mhBadge = {{101, 2}},
                                         .source = "评级",
                                         .closeAct = [] {},
                                         .isOfferedAgain = true},
                              .followUp = HeldReward::FollowUp::EndRatingOffer}),
            R"({"bundle":{"rewardItems":{"Coin":200},"rewardCollectionShards":{},"rewardCollection":{},)"
            R"("bodyParts":{},"mhBadge":{"101":2},"mhToy":{},"source":"评级"},"followUp":1})");
}

}  // namespace
}  // namespace orv
