// What leads the player on: tasks, unlocks, achievements, ratings and the first-run tour.

#include <map>
#include <set>

#include "state/rules/achievement_system.h"
#include "state/rules/tasks.h"
#include "state/rules/unlocks.h"
#include "tests/content/content_check.h"

namespace orv {
namespace {

using namespace DBase;

// Ids of timed buildings. Task targets use a numbering of their own, as CheckCounter shows.
constexpr int kStaffHouse = 1, kTravelHouse = 2, kWorkshop = 4, kStore = 5, kCapsuleStation = 6;
// Ids of rows in the unlock conditions, not of tasks; the task is in the row's amount.
constexpr int kOpensRating = 27, kOpensFacilities = 29;
// The tour is made of tasks 1 to 5, which take places 0 to 4 in the sequence.
constexpr int kLastTourTask = 5;

// In the order they are handed out.
Rows<TaskInfo> TaskSequence() {
  Rows<TaskInfo> tasks;
  for (const auto& [level, rows] : AllTasksByLvls()) tasks.insert(tasks.end(), rows.begin(), rows.end());
  return tasks;
}

// Counts from zero and compares addresses, so it relies on the grouped rows pointing at the very
// records that AllTasks holds. A task in no group gets the length of the sequence.
int PlaceOf(int taskId) {
  const Rows<TaskInfo> tasks = TaskSequence();
  return std::ranges::find(tasks, &AllTasks()[taskId]) - tasks.begin();
}

bool Is(const TaskInfo& task, int type, int target, int value) {
  return task.taskType == type && task.taskTarget == target && task.value == value;
}

// Cuts the sequence just before the task, so the task is not its own predecessor: one at place 3
// keeps places 0, 1 and 2.
Rows<TaskInfo> Earlier(const TaskInfo& task) {
  Rows<TaskInfo> earlier = TaskSequence();
  earlier.resize(PlaceOf(task.id));
  return earlier;
}

// The value has to match exactly. A task for level 3 of a house does not stand in for one for
// level 2.
bool Precedes(const TaskInfo& task, int type, int target, int value = 1) {
  return Count(Earlier(task), [=](auto& other) { return Is(other, type, target, value); }) > 0;
}

// Level 0 stands for building the house and higher levels for its upgrades; the level is also the
// index of the row that holds the price.
void CheckHouseTask(const TaskInfo& task, int level) {
  const int series = task.taskTarget;
  REQUIRE(task.navigateType == 2 && task.needgold == AllRoomAccsByType()[series].at(level)->roomExpend);
  // Without advertisements there is neither the famous visitor's series nor any roof but the first.
  REQUIRE(series != kFamousSeries && (level < kRoofLevel || series == 1));
  // Level 1 needs just the built house. Level 3 needs both the house and an earlier task for level
  // 2.
  if (level > 1) REQUIRE(Precedes(task, TaskType::HouseLevel, series, level - 1));
  if (level > 0) REQUIRE(Precedes(task, TaskType::BuildHouse, series));
  // While hearts are short, the task that earns them holds a slot. A triple draw counts its repeated picks
  // but pays hearts only for its three boxes, so that task asks for a few draws more than the hearts needed.
  const HeartInfo* hearts = allSeriesUnlockConditions().Find(series);
  // Accepts slightly more draws than hearts, by a twentieth but at least 2. For 100 hearts that is
  // 101 to 105 draws; for 20 hearts, where a twentieth is 1, it is 21 or 22.
  const auto earnsThem = [hearts](const TaskInfo& other) {
    return other.taskType == TaskType::Draws && other.value > hearts->number &&
           other.value <= hearts->number + std::max(2, hearts->number / 20);
  };
  // A series without a heart condition has a null row here and needs no such task.
  REQUIRE(!hearts || Count(Earlier(task), earnsThem) > 0);
}

// A higher level follows the level below it, and the first level of a type follows the first level
// of the type before. Type 1 at level 1 has nothing to wait for.
void CheckFacilityTask(const TaskInfo& task) {
  const DecorationInfo& row = AllDecos()[task.taskTarget];
  REQUIRE(task.value == 1 && task.navigateType == 1 && task.needgold == row.expend);
  if (row.level > 1) {
    // Levels count from 1 and rows from 0, so the level before is at level - 2: for level 3 that
    // is index 1, which holds level 2.
    REQUIRE(Precedes(task, TaskType::BuildFacility, AllDecosByType()[row.type].at(row.level - 2)->id));
  } else if (row.type > 1) {
    REQUIRE(Precedes(task, TaskType::BuildFacility, AllDecosByType()[row.type - 1].front()->id));
  }
}

// The value is how many of the class are hired by then, so the price comes from row value - 1, and
// the second hire has to follow the first.
void CheckRecruitTask(const TaskInfo& task) {
  const auto staff = static_cast<OHManClass>(task.taskTarget);
  REQUIRE(task.navigateType == 3 && task.needgold == AllOHMans()[staff].at(task.value - 1)->expend);
  REQUIRE(
      Precedes(task, TaskType::TimedBuilding, staff == OHManClass::Traveller ? kTravelHouse : kStaffHouse));
  REQUIRE(task.value == 1 || Precedes(task, TaskType::Recruit, task.taskTarget, task.value - 1));
}

void CheckBuildingTask(const TaskInfo& task) {
  const TimedBuildingInfo& row = allTimedBuildings()[task.taskTarget];
  REQUIRE(task.value == 1 && task.navigateType == 7 && task.needgold == row.price);
  // A needBuilding of 0 means that the building has no prerequisite.
  REQUIRE(row.needBuilding == 0 || Precedes(task, TaskType::TimedBuilding, row.needBuilding));
}

// Sends each task to the rules of its type. A type without a case fails, so a new one has to be
// given its rules here before the table may use it.
void CheckCounter(const TaskInfo& task) {
  // For tasks met by one visit to a building: the target has to be the number that this task type
  // uses, and the task that puts up the building has to come earlier.
  const auto isFirstVisit = [&task](int target, int building) {
    return task.taskTarget == target && task.value == 1 && Precedes(task, TaskType::TimedBuilding, building);
  };
  switch (task.taskType) {
    case TaskType::BuildFacility:
      return CheckFacilityTask(task);
    case TaskType::BuildHouse:
      REQUIRE(task.value == 1);
      return CheckHouseTask(task, 0);
    case TaskType::HouseLevel:
      return CheckHouseTask(task, task.value);
    case TaskType::Recruit:
      return CheckRecruitTask(task);
    case TaskType::TimedBuilding:
      return CheckBuildingTask(task);
    case TaskType::Draws:
    case TaskType::CollectedCoins:
    case TaskType::TrainRuns:
      return REQUIRE(task.taskTarget == 0);
    case TaskType::Rating:
      return REQUIRE(task.taskTarget == 0 && task.value == 1);
    case TaskType::Travel:
      return REQUIRE(isFirstVisit(3, kTravelHouse));
    case TaskType::OpenDIY:
      return REQUIRE(isFirstVisit(2, kWorkshop));
    case TaskType::Capsule:
      return REQUIRE(isFirstVisit(6, kCapsuleStation));
    default:
      ADD_FAILURE() << "Nothing reports task type " << task.taskType;
  }
}

TEST_F(Content, EveryTaskIsCountedAndComesAfterWhatItNeeds) {
  REQUIRE(AllTasks().size() >= 150);
  std::set<std::vector<int>> goals;
  Each("Task", AllTasks(), [&goals](const TaskInfo& task) {
    CheckCounter(task);
    // Type, target and value together make the goal; a second task with the same three fails the
    // insertion.
    REQUIRE(goals.insert({task.taskType, task.taskTarget, task.value}).second);
    REQUIRE(task.value >= 1 && Between(task.navigateType, 0, 7) && FitsArguments(task.taskDes, 1));
    REQUIRE(task.awardNumber >= 1 && IsWhole(task.awardNumber));
    // Badges open a pop-out, which a tutorial starting on the same claim would close.
    const bool isPastTutorials = PlaceOf(task.id) > PlaceOf(allUnlockConditions()[kOpensRating].amount);
    REQUIRE(IsPlainKind(task.awardType) || (IsKind(task.awardType, {ItemType::Badge}) && isPastTutorials));
  });
}

// Holds the tables to the fixed steps of the tour: the order of its tasks, the starting money that
// pays for them, and no unlock breaking in before it is over.
TEST_F(Content, TheTourCanBePlayedAsScripted) {
  const orv::SValue& values = DBase::SValue();
  const Rows<MHRoomInfo>& house = AllRoomAccsByType()[1];
  for (const int id : Range(1, kLastTourTask)) REQUIRE(PlaceOf(id) == id - 1);
  REQUIRE(values.singleDrawTicketCost == 100 && values.trainCD == 180 && values.RateTime >= 5);
  REQUIRE(values.drawedMHSeries.at(0) == 1 && values.drawedMHSeries.at(1) == 1);
  REQUIRE(Is(AllTasks()[1], TaskType::Draws, 0, 1) && Is(AllTasks()[2], TaskType::BuildHouse, 1, 1));
  REQUIRE(Is(AllTasks()[4], TaskType::Draws, 0, 2) && AllTasks()[4].navigateType == 4);
  // The starting gold has to cover both building the first series' house and its first upgrade, as
  // no income is counted on.
  REQUIRE(values.newGold >= house[0]->roomExpend + house[1]->roomExpend);
  REQUIRE(values.initInvestCoin >= AllDecosByType()[1].front()->expend);
  // The stars a player holds once the tour's house stands at level 1. A star condition at or below
  // this sum could fire during the tour.
  const float tourStars = values.newStar + house[0]->starReward + house[1]->starReward;
  Each("UnlockCondition", allUnlockConditions(), [tourStars](const UnlockConditionInfo& row) {
    REQUIRE(row.type != UnlockType::StarTotal || row.amount > tourStars);
    // Places 0 to 4 belong to the tour, so the sixth task, at place 5, is the earliest that may
    // unlock something.
    REQUIRE(row.type != UnlockType::TaskInSlot || PlaceOf(row.amount) >= kLastTourTask);
  });
}

// The most stars a player can hold: the starting ones plus those of each room and facility row,
// since every level adds its own.
float TotalStars() {
  float stars = DBase::SValue().newStar;
  for (const MHRoomInfo* room : AllMHRooms().Values()) stars += room->starReward;
  for (const DecorationInfo* facility : AllDecos().Values()) stars += facility->starlevel;
  return stars;
}

// A star total has to be within reach, and a task or building has to exist, or the condition would
// wait forever.
TEST_F(Content, EveryConditionCanFire) {
  std::set<std::pair<int, float>> dialogues;
  Each("UnlockCondition", allUnlockConditions(), [&dialogues](const UnlockConditionInfo& row) {
    REQUIRE(IsWhole(row.amount));
    REQUIRE((row.type == UnlockType::StarTotal && row.amount <= TotalStars()) ||
            (row.type == UnlockType::TaskInSlot && AllTasks().contains(row.amount)) ||
            (row.type == UnlockType::BuildingFinished && allTimedBuildings().contains(row.amount)));
    REQUIRE(row.windowType == 0 || row.type == UnlockType::StarTotal);
    // Two dialogues with the same type and amount would come due at the same moment, so the second
    // insertion fails.
    REQUIRE(row.des.empty() || (IsDialogue(row.des) && dialogues.insert({row.type, row.amount}).second));
    for (const int id : row.unlockCollection) REQUIRE(allCollections().contains(id));
    if (row.trigger == 0) return;
    // An advertisement offer ends the whole check, and so would swallow any other effect.
    REQUIRE(row.type == UnlockType::TaskInSlot && OneOf(row.trigger, {24, 25}));
    // These are the condition ids that EveryFeatureIsUnlocked relies on; none of them may carry an
    // offer, which would swallow the unlock.
    REQUIRE(!OneOf(row.id, {1, 5, 6, 10, 24, 27, 29, 32, 33, 34}));
    // The count includes the row itself, so 1 means that no other condition shares its moment.
    REQUIRE(Count(allUnlockConditionsBytypes()[row.type],
                  [&](auto& other) { return other.amount == row.amount; }) == 1);
  });
}

TEST_F(Content, EveryFeatureIsUnlocked) {
  // A finished building opens its window on a tap, so it has to unlock it too.
  const std::map<int, int> buildingOfCondition{{33, kTravelHouse},    {5, 3}, {6, kWorkshop}, {32, kStore},
                                               {24, kCapsuleStation}, {34, 8}};
  for (const auto& [id, building] : buildingOfCondition) {
    SCOPED_TRACE("table UnlockCondition, key " + std::to_string(id));
    const UnlockConditionInfo& row = allUnlockConditions()[id];
    REQUIRE(row.type == UnlockType::BuildingFinished && row.amount == building);
  }
  REQUIRE(allUnlockConditions().contains(1) && allUnlockConditions().contains(10));
  const UnlockConditionInfo& rating = allUnlockConditions()[kOpensRating];
  const UnlockConditionInfo& facilities = allUnlockConditions()[kOpensFacilities];
  for (const auto* row : {&rating, &facilities})
    REQUIRE(row->type == UnlockType::TaskInSlot && row->des.empty());
  // The feature opens when the task that needs it takes a slot, so the player is not asked for
  // something still locked.
  REQUIRE(Is(AllTasks()[rating.amount], TaskType::Rating, 0, 1));
  REQUIRE(Is(AllTasks()[facilities.amount], TaskType::BuildFacility, AllDecosByType()[1].front()->id, 1));
}

// Empty when the prerequisites run in a circle.
std::vector<int> BuildingChain(int id) {
  // The chain starts with the building itself: if 3 needs 2 and 2 needs nothing, it is {3, 2}.
  std::vector<int> chain;
  for (; id != 0; id = allTimedBuildings()[id].needBuilding) {
    // Without this, a circle of prerequisites would keep the loop running forever.
    if (OneOf(id, chain)) return {};
    chain.push_back(id);
  }
  return chain;
}

TEST_F(Content, EveryBuildingCanBeBuilt) {
  // Compares in order and without gaps, so a ninth building has to be added here as well.
  REQUIRE(allTimedBuildings().Keys() == Range(1, 8));
  Each("TimedBuilding", allTimedBuildings(), [](const TimedBuildingInfo& row) {
    REQUIRE(row.buildTime > 0 && row.price > 0 && !row.name.empty() && !row.functionDes.empty());
    REQUIRE(!BuildingChain(row.id).empty());
  });
  // The capsule tutorial ends at the merchant's.
  REQUIRE(OneOf(kStore, BuildingChain(kCapsuleStation)));
}

TEST_F(Content, EveryAchievementCanBeEarned) {
  // Relies on the types from Draws to DistinctBadges having consecutive values; LuckBubbles is
  // added by hand.
  std::vector<int> types = Range(AchieveType::Draws, AchieveType::DistinctBadges);
  types.push_back(AchieveType::LuckBubbles);
  REQUIRE(std::ranges::is_permutation(AllAchieves().Keys(), types));
  int staff = 0;
  for (const auto& [kind, levels] : AllOHMans()) staff += std::ssize(levels);
  // The most that the content can supply for each type; a type missing here has no upper limit.
  // House upgrades stop at 14 * 6 = 84. The first collection of each type is no upgrade, so 12
  // collections in 3 types would allow 9.
  const std::map<int, int> ceilings{
      {AchieveType::Houses, kSeriesCount},
      {AchieveType::HouseUpgrades, kSeriesCount * kRoofLevel},
      {AchieveType::CompleteSeries, kSeriesCount},
      {AchieveType::DistinctToys, std::ssize(AllMHs())},
      {AchieveType::DistinctBadges, std::ssize(AllMHs())},
      {AchieveType::CollectionUpgrades, std::ssize(allCollections()) - std::ssize(allCollectionsByType())},
      {AchieveType::Recruits, staff},
      {AchieveType::FamousVisitors, std::ssize(allFamous())}};
  EachInGroups("Achiev", AllAchieves(), [&ceilings](const AchievInfo& row, const AchievInfo* before) {
    // Goals within a type rise strictly, and the first has to be above zero.
    REQUIRE(row.number > (before ? before->number : 0));
    REQUIRE(!ceilings.contains(row.achieveType) || row.number <= ceilings.at(row.achieveType));
    REQUIRE(IsPlainKind(row.rewardType) && row.reward >= 1 && FitsArguments(row.content, 1));
  });
}

// The score of full rooms and cabinets, before famous visitors, facilities and remarks.
float CollectionScore() {
  const auto points = [](int criterion) { return allRateConditions()[criterion].number; };
  float score = kSeriesCount * (points(3) + points(4));
  // Takes the last row of each series alone, so a room's points are not added up over its levels.
  for (const auto& [series, rooms] : AllRoomAccsByType()) score += rooms.back()->point;
  // Each toy earns the points of criterion 2 and those of its quality: quality 1 reads criterion
  // 5, quality 5 reads criterion 9.
  for (const MHInfo* toy : AllMHs().Values()) score += points(2) + points(4 + toy->quality);
  return score;
}

TEST_F(Content, EveryRatingCanBeReached) {
  REQUIRE(allRates().Keys() == Range(1, 9));
  Each("Rate", allRates(), [](const RateInfo& row) {
    // Measured against the collection alone, so no rating depends on visitors, facilities or lucky
    // remarks.
    REQUIRE(row.level == row.id && !row.rateName.empty() && row.point <= CollectionScore());
    // The first rating is where the player starts, so it is excused from having rewards and from
    // exceeding a rating before it.
    REQUIRE(row.id == 1 || (row.point > allRates()[row.id - 1].point && !row.rewardItems.empty()));
    REQUIRE(row.rewardNums.size() == row.rewardItems.size());
    for (const int kind : row.rewardItems)
      REQUIRE(IsPlainKind(kind) && std::ranges::count(row.rewardItems, kind) == 1);
  });
  REQUIRE(allRates()[9].point > DBase::SValue().ratePointReduce * TotalStars());

  // Ids 2 to 11 are criteria that give points, 12 to 17 are bad remarks and 18 to 23 good ones.
  constexpr int kFirstBadRemark = 12, kFirstGoodRemark = 18;
  REQUIRE(allRateConditions().Keys() == Range(2, 23));
  Each("RateCondition", allRateConditions(), [](const RateConditionInfo& row) {
    if (row.id < kFirstBadRemark) return REQUIRE(row.number > 0);
    REQUIRE(row.chance > 0);
    // Bad ranges end at 0 or below and good ones start above it, so no value suits both. A remark
    // without a name skips the range check.
    REQUIRE(row.name.empty() || (row.range.size() == 2 && row.range[0] < row.range[1] &&
                                 (row.id < kFirstGoodRemark ? row.range[1] <= 0 : row.range[0] > 0)));
  });
}

}  // namespace
}  // namespace orv
