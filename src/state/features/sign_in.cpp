/*
 * Derives everything from the saved count of signed days and today's flag. Sign turns the next
 * table row into a reward bundle, and CurrentPage works out the week to show from the same two
 * values.
 */
#include "state/features/sign_in.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "state/game_data.h"
#include "state/rules/rewards.h"

namespace orv::SignIn {
namespace {

int DayCount() {
  return static_cast<int>(DBase::AllSignIns().size());
}

// False when the day gives nothing, or there is nothing to draw it from.
bool Fill(const SignInInfo& day, CollectReward2Args& reward) {
  switch (const auto type = static_cast<ItemType>(day.reward)) {
    case ItemType::Coin:
    case ItemType::MHTicket:
    case ItemType::Wrench:
      reward.rewardItems[type] = day.number;
      return true;
    case ItemType::Collection:
      reward.rewardCollection[day.type] = 1;
      return true;
    case ItemType::Badge:
      // One call per badge; the test at the end looks at what was gathered, so a partial yield
      // still counts.
      for (int i = 0; i < day.number; ++i) Rewards::AddBadgesOfOneToy(reward, 1);
      return !reward.mhBadge.empty();
    case ItemType::HiddenMH:
    case ItemType::WholeSet:
      return Rewards::AddToysOfAnySeries(reward, /*hidden=*/type == ItemType::HiddenMH);
    default:
      return false;
  }
}

}  // namespace

bool IsOver() {
  return Game().recNums.signedDays >= DayCount();
}

bool CanSign() {
  return !Game().dailyNums.isSigned && !IsOver();
}

Page CurrentPage() {
  const int signedDays = std::clamp(Game().recNums.signedDays, 0, DayCount());
  // When today is signed the count steps back by one, which keeps a completed week on show: 7
  // signed gives 6 / 7 = 0 with 7 marked, and the next day 7 / 7 = 1 with 0 marked. With nothing
  // signed, -1 / 7 is still 0.
  Page page{.weekNum = (CanSign() ? signedDays : signedDays - 1) / kDaysAWeek};
  page.marked = signedDays - page.weekNum * kDaysAWeek;
  if (!IsOver() && page.marked < kDaysAWeek) page.lit = page.marked;
  return page;
}

void Sign() {
  if (!CanSign()) return;
  CollectReward2Args reward{.source = "签到"};
  // With 3 days signed this takes row 4. The day counts as signed even when Fill finds nothing to
  // give.
  if (Fill(DBase::AllSignIns()[Game().recNums.signedDays + 1], reward))
    EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, reward);
  ++Game().recNums.signedDays;
  Game().dailyNums.isSigned = true;
  Game().progress.ChangeRedDotHint(WindowType::UISignIn, false);
}

}  // namespace orv::SignIn
