#include "core/persistence/json.h"
#include "state/rules/tasks.h"
#include "state/rules/unlocks.h"
#include "state/save_load_manager.h"
#include "state/saved_data.h"
#include "tests/support/game_fixture.h"

namespace orv {
namespace {

using ::testing::IsEmpty;
using ShippedRules = GameFixture;

void UnlockEverything() {
  ProgressInfo& progress = Game().progress;
  for (size_t change = 0; change < DBase::allSeriesUnlockConditions().size(); ++change)
    Game().ChangeHeart(1'000'000);
  Game().SetCurrentStarLvl(1'000'000);
  for (int index = 1; index <= TimedBuidingProgress::kCount; ++index) {
    FunctionScript::CheckUnlock(UnlockType::BuildingFinished, index);
  }
  while (const int task = FunctionScript::FetchNewTask()) {
    progress.finishedTask.push_back(progress.currentTask[0]);
    progress.SetCurrentTask(0, task);
  }
}

void GainEverything() {
  GameData& game = Game();
  for (const auto& [id, toy] : DBase::AllMHs()) {
    game.ChangeMHNumber(id, 1);
    game.ChangeBadgeNum(id, 3);
  }
  for (const auto& [id, room] : DBase::AllMHRooms()) game.BuildHouse(room.roomType);
  for (const auto& [id, facility] : DBase::AllDecos()) game.BuildDeco(facility.type, id);
  for (const auto& [staff, levels] : DBase::AllOHMans()) {
    for (size_t level = 0; level < levels.size(); ++level) game.ChangeOHMAn(staff, 1);
  }
  for (const int type : DBase::allCollectionsByType().Keys()) game.ChangeCollectionShards(type, 1'000'000);
  for (const int famous : DBase::allFamous().Keys()) game.GetFamousMan(famous);
}

TEST_F(ShippedRules, AGameWithEverythingRunsEveryDeadlineWithoutComplaintAndReloads) {
  DBase::Init();
  BeginGame();
  UnlockEverything();
  GainEverything();
  ProgressInfo& progress = Game().progress;
  EXPECT_THAT(progress.lockedMHSeries, IsEmpty());
  EXPECT_THAT(progress.lockedMaps, IsEmpty());

  progress.mhSellingBids[0] = BidStruct{.mhID = DBase::AllMHs().Keys().front()};
  progress.collectorRateStruct->StartRate();
  for (const auto& [title, handler] : DBase::allTimerFuncs())
    GameManager::Instance().SetDeadLine(title, utcNow);
  for (int hour = 0; hour < 48; ++hour) Skip(3600);
  EXPECT_GT(Game().Money(), 47 * Game().TotalCoinProduct());
  for (const std::string& line : log.lines) {
    EXPECT_THAT(line, ::testing::Not(::testing::ContainsRegex("color=red| failed: ")));
  }

  const std::string saved = SaveLoadManager::StateAsJson();
  EXPECT_EQ(ToJson(FromJson<SavedData>(saved)), saved);
}

}  // namespace
}  // namespace orv
