/*
 * Plays the shipped tables to the end, arms every timer for now and runs two days of them, then
 * checks income, log and save together.
 */
#include "core/persistence/json.h"
#include "state/save_load_manager.h"
#include "state/saved_data.h"
#include "tests/support/finished_game.h"
#include "tests/support/game_fixture.h"

namespace orv {
namespace {

using ::testing::IsEmpty;
using ShippedRules = GameFixture;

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
  // One hour's production is left as slack, since 48 hours have passed.
  EXPECT_GT(Game().Money(), 47 * Game().TotalCoinProduct());
  for (const std::string& line : log.lines) {
    EXPECT_THAT(line, ::testing::Not(::testing::ContainsRegex("color=red| failed: ")));
  }

  const std::string saved = SaveLoadManager::StateAsJson();
  // Comparing text with text also catches members that change on loading.
  EXPECT_EQ(ToJson(FromJson<SavedData>(saved)), saved);
}

}  // namespace
}  // namespace orv
