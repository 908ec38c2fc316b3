// What the player collects and builds: toys, houses, facilities, collectibles, staff.

#include <set>

#include "tests/content/content_check.h"

namespace orv {
namespace {

using namespace DBase;

TEST_F(Content, EverySeriesIsComplete) {
  // The tables must share the same keys, because they are looked up by series id, below and in
  // other tests.
  REQUIRE(allMHStories().Keys() == Range(1, kSeriesCount));
  REQUIRE(AllMHs_Series().Keys() == allMHStories().Keys());
  REQUIRE(AllRoomAccsByType().Keys() == allMHStories().Keys());
  REQUIRE(allGalleryRewards().Keys() == allMHStories().Keys());
  Each("MHStory", allMHStories(), [](const MHStoryInfo& series) {
    REQUIRE(!series.name.empty() && !series.story.empty() && !series.pictitlename.empty());
    const Rows<MHInfo>& toys = AllMHs_Series()[series.id];
    REQUIRE(toys.size() == 8);
    REQUIRE(Count(toys, [](auto& toy) { return toy.special == 1; }) == 1);
    // Levels count from 0 up to the roof, which makes one more row than the roof's number.
    REQUIRE(AllRoomAccsByType()[series.id].size() == kRoofLevel + 1);
  });
  // One set serves names, stories and object names together, so no text may appear twice among all
  // toys, not even as the name of one and the story of another.
  std::set<std::string> texts;
  Each("MH", AllMHs(), [&texts](const MHInfo& toy) {
    REQUIRE(toy.id > 0 && Between(toy.quality, 1, kMaxQuality) && OneOf(toy.special, {0, 1}));
    // The series name is repeated in each toy's row, so renaming a series means changing both
    // tables.
    REQUIRE(toy.typename_ == allMHStories()[toy.mhType].name);
    REQUIRE(toy.gold > 0 && toy.ticket >= 0 && toy.point >= 0);
    for (const std::string& text : {toy.name, toy.story, toy.mhobjname}) {
      REQUIRE(!text.empty() && texts.insert(text).second);
    }
  });
}

TEST_F(Content, EverySeriesCanBeDrawnUnderEveryFilter) {
  // Two a series also let the second draw differ from the first, and a triple draw find three toys.
  Each("MH", AllMHs_Series(), [](const Rows<MHInfo>& toys) {
    REQUIRE(Count(toys, [](auto& toy) { return toy.quality <= 2; }) >= 2);
    REQUIRE(Count(toys, [](auto& toy) { return toy.quality >= DBase::SValue().opGuarantee; }) >= 2);
  });
  Each("MH", AllMHs(), [](const MHInfo& toy) { REQUIRE(toy.chance > 0 && toy.opChance > 0); });
}

TEST_F(Content, HeartsOpenEveryOtherLockedSeriesOneAtATime) {
  constexpr int kTripleDrawHearts = 3;
  // Starts from the series that are closed at first and takes out the famous one, which has no row
  // in the hearts table. The comparison below ignores order.
  std::vector<int> locked = Range(kSeriesOpenAtFirst + 1, kSeriesCount);
  std::erase(locked, kFamousSeries);
  REQUIRE(std::ranges::is_permutation(allSeriesUnlockConditions().Keys(), locked));
  int previous = 0;
  Each("Heart", allSeriesUnlockConditions(), [&previous](const HeartInfo& row) {
    // The steps must be at least as large as the hearts of a triple draw, or one draw could open
    // two series. With limits at 10 and 12, going from 9 to 12 would pass both; 10 and 13 are far
    // enough apart.
    REQUIRE(row.number >= previous + kTripleDrawHearts);
    previous = row.number;
  });
}

TEST_F(Content, HousesImproveLevelByLevel) {
  // The second argument is the row before in the same group, and null for the first, which is why
  // each comparison starts by testing it.
  EachInGroups("MHRoom", AllRoomAccsByType(), [](const MHRoomInfo& room, const MHRoomInfo* before) {
    REQUIRE(room.level == (before ? before->level + 1 : 0));
    // The roof is the last level, so it alone may have no cost of going further.
    REQUIRE(room.roomExpend > 0 || room.level == kRoofLevel);
    REQUIRE(room.roomGold > 0 && room.roomTicket >= 1 && IsWhole(room.starReward));
    REQUIRE(!before || (room.roomGold >= before->roomGold && room.roomTicket >= before->roomTicket));
    REQUIRE(room.level != 1 || room.worldResourceName.find('_') != std::string::npos);
  });
}

TEST_F(Content, EachFacilityOpensTheNext) {
  constexpr int kTypes = 8;
  REQUIRE(AllDecosByType().Keys() == Range(1, kTypes));
  Each("Decoration", AllDecosByType(), [](const auto& levels) { REQUIRE(levels.size() >= 3); });
  EachInGroups("Decoration", AllDecosByType(), [](const DecorationInfo& row, const DecorationInfo* before) {
    REQUIRE(row.level == (before ? before->level + 1 : 1));
    // The first level of a facility opens the next type: type 3 opens 4. Type 8 has no successor,
    // and higher levels open nothing, so these must hold 0.
    REQUIRE(row.unlock == (before || row.type == kTypes ? 0 : row.type + 1));
    REQUIRE(!before || (row.id > before->id && row.product >= before->product));
    REQUIRE(row.expend > 0 && row.product >= 2 && IsWhole(row.product) && IsWhole(row.starlevel));
    REQUIRE(!row.typename_.empty() && !row.name.empty() && !row.des.empty());
  });
}

TEST_F(Content, GalleryTiersAscendAndPay) {
  Each("HandbookReward", allGalleryRewards(), [](const HandbookRewardInfo& row) {
    // With the eight toys each series must have, the last tier has to be below 7, so 6 at most.
    // The full reward can thus be reached with two toys still missing. ssize keeps the comparison
    // signed.
    const std::vector<int>& tiers = row.threshold;
    REQUIRE(tiers.size() == 3 && 0 < tiers[0] && tiers[0] < tiers[1] && tiers[1] < tiers[2] &&
            tiers[2] < std::ssize(AllMHs_Series()[row.id]) - 1);
    for (const auto& reward : {row.reward1, row.reward2, row.reward3}) {
      REQUIRE(reward.size() == 2 && reward[1] >= 1 &&
              (IsPlainKind(reward[0]) || IsKind(reward[0], {ItemType::CollectionShards})));
    }
  });
}

// Tells whether a collectible can be had from a merchant, as shards, or from a sign-in day, as a
// whole. The argument is its type, which both tables refer to.
bool HasOwnSource(int collectible) {
  const auto isSold = [=](auto& row) {
    return IsKind(row.ctype, {ItemType::CollectionShards}) && row.cid == collectible;
  };
  const auto isGiven = [=](auto& day) {
    return IsKind(day.reward, {ItemType::Collection}) && day.type == collectible;
  };
  return Count(AllMerchant(), isSold) + Count(AllSignIns(), isGiven) > 0;
}

TEST_F(Content, CollectiblesHaveFiveSoundLevelsAndASource) {
  constexpr int kTypes = 15, kDealerType = 12, kBubbleType = 15, kBubbleOffset = 2;
  REQUIRE(allCollectionsByType().Keys() == Range(1, kTypes));
  // At least one collectible must be open from the start, without a limit.
  REQUIRE(Count(allCollections(), [](auto& row) { return row.level == 0 && row.limit == 0; }) > 0);
  Each("Collection", allCollectionsByType(), [](const auto& levels) { REQUIRE(levels.size() == 5); });
  EachInGroups(
      "Collection", allCollectionsByType(), [](const CollectionInfo& row, const CollectionInfo* before) {
        REQUIRE(row.level == (before ? before->level + 1 : 0));
        // The first level of each collectible has its type as its id, 1 to 15, so the upgrades
        // must take ids above 15.
        REQUIRE(before ? row.id > kTypes : row.id == row.type);
        REQUIRE(row.number >= 1 && IsWhole(row.number) && !row.name.empty() && !row.des.empty());
        // The dealer's collectible has two numbers to fill into its text, the others one; the next
        // check holds the text to that count.
        REQUIRE(row.param.size() == (row.type == kDealerType ? 2u : 1u));
        REQUIRE(FitsArguments(row.function, row.param.size()));
        // A first level with a limit must have a source of its own, or the player could not get
        // it.
        REQUIRE(before || (FitsArguments(row.uniFunction, 0) && (row.limit == 0 || HasOwnSource(row.type))));
        const bool reduces = OneOf(row.type, {1, 2, 4, 8, 9, 10, 11, 12});
        // Types that take a percentage off something must stay below 100, or nothing would be left
        // of it.
        for (const float percent : row.param) REQUIRE(percent > 0 && (!reduces || percent < 100));
        if (row.type != kBubbleType) return;
        // Ties each level to its own bubble: level 0 has parameter 1 and needs bubble row 3, level
        // 4 has 5 and needs row 7.
        REQUIRE(row.param.at(0) == row.level + 1 &&
                allOhManBubbles().contains(row.level + 1 + kBubbleOffset));
      });
}

TEST_F(Content, BodyPartsFillEverySlot) {
  constexpr int kLastIdOfSlot[] = {5, 12, 17, 21};  // the cheat panel counts on these
  REQUIRE(allBodyPartsByType().Keys() == Range(1, 4));
  for (const int id : Range(1, kLastIdOfSlot[3])) {
    // lower_bound finds the first slot whose last id is not below this one. Id 5 gives slot 1, id
    // 6 passes the 5, stops at 12 and gives slot 2, and 21 gives slot 4.
    REQUIRE(allBodyParts()[id].bodyPart == 1 + std::ranges::lower_bound(kLastIdOfSlot, id) - kLastIdOfSlot);
  }
  Each("Assemble", allBodyPartsByType(), [](const Rows<AssembleInfo>& parts) {
    REQUIRE(Count(parts, [](auto& part) { return part.series == 1; }) > 0);
  });
  Each("Assemble", allBodyParts(), [](const AssembleInfo& part) {
    REQUIRE(!part.name.empty() && !part.story.empty() && Between(part.quality, 1, kMaxQuality));
  });
}

TEST_F(Content, EveryHireImprovesItsClass) {
  using enum OHManClass;
  REQUIRE(AllOHMans().Keys() == std::vector{Butler, Traveller, Pilot, Artist, Collector});
  EachInGroups("OHman", AllOHMans(), [](const OHmanInfo& row, const OHmanInfo* before) {
    REQUIRE(row.expend > 0 && IsWhole(row.stargive) && !row.story.empty());
    REQUIRE(!row.param.empty() && FitsArguments(row.ohmantext, row.param.size()));
    // Vectors compare by their first differing number, so {3, 1} counts as better than {2, 5}. The
    // sizes must match, or a longer list could win by length alone.
    REQUIRE(!before || (row.param.size() == before->param.size() && row.param > before->param));
  });
  // The first hire must already beat the default number of trips, or it would bring the player
  // nothing.
  REQUIRE(AllOHMans()[Traveller].front()->param.at(0) > DBase::SValue().defaultTravelTimes);
  REQUIRE(AllOHMans()[Pilot].front()->param.at(0) > 1);
}

TEST_F(Content, FamousVisitorsMatchTheirFixedBonuses) {
  REQUIRE(allFamous().Keys() == Range(1, 8));
  std::set<int> orders;
  Each("Famous", allFamous(), [&orders](const FamousInfo& row) {
    // An insertion fails on a repeated order, so no two visitors may share a place in the queue.
    REQUIRE(row.visitOrder >= 1 && orders.insert(row.visitOrder).second);
    REQUIRE(Between(row.OhManClass, 1, 6) && !row.story.empty() &&
            FitsArguments(row.funcDes, row.para.size()));
    // Visitors 5 and 8 have fixed parameters, a 12 and then at least 1, and the names below pin
    // down who holds those ids.
    REQUIRE(!OneOf(row.famouID, {5, 8}) || (row.para.size() == 2 && row.para[0] == 12 && row.para[1] >= 1));
  });
  REQUIRE(allFamous()[5].famouName == "托维什" && allFamous()[8].famouName == "扎德");
  const auto promises = [](int id, const std::string& name) {
    return allFamous()[id].funcDes.find(name) != std::string::npos;
  };
  // The numbers cross over: visitor 2 must name destination 12, and visitor 3 destination 11.
  // Renaming either destination means changing the visitor's text too.
  REQUIRE(promises(2, allTravels()[12].address) && promises(3, allTravels()[11].address));
  REQUIRE(promises(6, allMHStories()[kFamousSeries].name));
}

}  // namespace
}  // namespace orv
