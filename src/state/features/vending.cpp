/*
 * Carries a draw from tap to payment. A Begin function takes a snapshot in Draw, counts its picks
 * and empties a full gauge; CompleteDraw later charges the tickets and hands over the toys, or
 * rolls back. The count and the gauge thus change before anything is paid, and Abandon,
 * RestoreLuck and Undo put them back from the snapshot.
 */
#include "state/features/vending.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/log.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"
#include "state/rules/pickers.h"
#include "state/rules/tasks.h"
#include "state/saved_data.h"

namespace orv::Vending {
namespace {

// After this many picks a triple draw accepts a repeat: the open series may not hold three toys to draw.
constexpr int kDistinctAttempts = 100;
constexpr char kSource[] = "抽盲盒";

// Must run before the first pick, since picking raises the count that drawsBefore preserves.
Draw NewDraw(int cost) {
  return {.cost = cost, .isFull = IsFull(), .drawsBefore = Game().recNums.totalDrawedTimes};
}

int PickSeriesAndCount() {
  const int series = FunctionScript::PickSeriesFromList(FunctionScript::PickAvailableMHSeries(true));
  ++Game().recNums.totalDrawedTimes;
  // A series without a toy list becomes 0, which the callers read as nothing to draw.
  return DBase::AllMHs_Series().contains(series) ? series : 0;
}

// Runs only once the picks have succeeded, so an abandoned Begin leaves the gauge as it was.
Draw Start(Draw draw) {
  if (draw.isFull) Game().progress.currentOhPoint_VendorMachines = 0;
  return draw;
}

std::nullopt_t Abandon(const Draw& draw) {
  LogCheck("盲盒机没有可以抽取的玩偶");
  Game().recNums.totalDrawedTimes = draw.drawsBefore;
  return std::nullopt;
}

// The second draw of a game never repeats the first.
int PickSingleToy(const Draw& draw) {
  const auto& owned = Game().baseInfo.lootedMH;
  // With exactly one draw behind the player, the first owned id is the one to leave out; otherwise
  // 0 is passed.
  const int exceptID = draw.drawsBefore == 1 && !owned.empty() ? owned.begin()->first : 0;
  return FunctionScript::DrawMHFromSeries(draw.series.front(), draw.isFull, exceptID);
}

}  // namespace

std::optional<Draw> BeginSingleDraw() {
  Draw draw = NewDraw(DBase::SValue().singleDrawTicketCost);
  draw.series = {PickSeriesAndCount()};
  if (draw.series.front() == 0) return Abandon(draw);
  return Start(std::move(draw));
}

std::optional<Draw> BeginTripleDraw() {
  Draw draw = NewDraw(DBase::SValue().tripleDrawTicketCost);
  for (int attempt = 0; std::ssize(draw.toys) < kTripleDrawBoxes; ++attempt) {
    const int series = PickSeriesAndCount();
    const int toy = series == 0 ? 0 : FunctionScript::DrawMHFromSeries(series, draw.isFull);
    if (toy == 0) return Abandon(draw);
    // A repeat is thrown away during attempts 0 to 99. With a single toy to draw, attempts 0, 100
    // and 101 fill the three boxes.
    if (attempt < kDistinctAttempts && Contains(draw.toys, toy)) continue;
    draw.toys.push_back(toy);
    draw.series.push_back(series);
  }
  return Start(std::move(draw));
}

std::vector<int> CompleteDraw(const Draw& draw) {
  GameData& game = Game();
  std::vector<int> toys = draw.toys.empty() ? std::vector{PickSingleToy(draw)} : draw.toys;
  // Only a single draw can have 0 here, as a triple one is abandoned at its start. Its count and
  // gauge were used up by then, so both go back.
  if (toys.front() == 0) {
    Abandon(draw);
    RestoreLuck(draw, game.baseInfo, game.progress);
    return {};
  }
  game.ChangeMHTicket(-draw.cost, kSource);
  game.ChangeHeart(static_cast<int>(toys.size()));
  for (const int toy : toys) game.ChangeMHNumber(toy, 1);
  FunctionScript::TryFinishTask(TaskType::Draws, 0, game.recNums.totalDrawedTimes);
  AchievementSystem::CheckAchieves(AchieveType::Draws);
  return toys;
}

// With a limit of 100 and 30 points put in since the draw, the gauge returns to 100 and those 30
// go to the player.
void RestoreLuck(const Draw& draw, BaseInfo& baseInfo, ProgressInfo& progress) {
  if (!draw.isFull) return;
  // The player may have begun to fill it again meanwhile.
  baseInfo.ohPoint += std::exchange(progress.currentOhPoint_VendorMachines, DBase::SValue().ohPointLimit);
}

void Undo(const Draw& draw, SavedData& saved) {
  saved.recNums.totalDrawedTimes = draw.drawsBefore;
  RestoreLuck(draw, saved.baseInfo, saved.progress);
}

bool IsFull() {
  return Game().progress.currentOhPoint_VendorMachines >= DBase::SValue().ohPointLimit;
}

void InjectLuck(int points) {
  int& inMachine = Game().progress.currentOhPoint_VendorMachines;
  // A request for 50 with 30 held and room for 20 moves 20. A full gauge or a negative request
  // gives 0 or less, and nothing moves.
  const int moved = std::min({points, Game().OHPoint(), DBase::SValue().ohPointLimit - inMachine});
  if (moved <= 0) return;
  Game().ChangeOHPoint(-moved);
  inMachine += moved;
}

void RefundLuck() {
  Game().ChangeOHPoint(std::exchange(Game().progress.currentOhPoint_VendorMachines, 0));
}

void RefundLuck(BaseInfo& baseInfo, ProgressInfo& progress) {
  int& inMachine = progress.currentOhPoint_VendorMachines;
  if (inMachine < DBase::SValue().ohPointLimit) baseInfo.ohPoint += std::exchange(inMachine, 0);
}

const HeartInfo* NextHeartUnlock() {
  const HeartInfo* next = nullptr;
  for (const auto& [series, row] : DBase::allSeriesUnlockConditions()) {
    // The strict comparison keeps the earlier row when two need the same number of hearts.
    if (Contains(Game().progress.lockedMHSeries, series) && (!next || row.number < next->number)) next = &row;
  }
  return next;
}

}  // namespace orv::Vending
