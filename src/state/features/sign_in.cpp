#include "state/features/sign_in.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/random_picks.h"
#include "state/game_data.h"
#include "state/rules/pickers.h"

namespace orv::SignIn {
namespace {

int DayCount() {
  return static_cast<int>(DBase::AllSignIns().size());
}

// Each of these returns false when there is nothing to draw from.
bool DrawBadges(int count, CollectReward2Args& reward) {
  const auto& toys = Game().baseInfo.lootedMH;
  if (toys.empty()) return false;
  for (int i = 0; i < count; ++i) ++reward.mhBadge[AllExtension::GetRandomFromDic(toys).first];
  return true;
}

// The hidden toy of a series, or all its others.
bool DrawToys(bool hidden, CollectReward2Args& reward) {
  const std::vector<int> series = FunctionScript::PickAvailableMHSeries(false);
  if (series.empty()) return false;
  for (const MHInfo* toy : DBase::AllMHs_Series()[AllExtension::GetRandom(series)]) {
    if ((toy->special == 1) != hidden) continue;
    reward.mhToy[toy->id] = 1;
    if (hidden) break;
  }
  return !reward.mhToy.empty();
}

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
      return DrawBadges(day.number, reward);
    case ItemType::HiddenMH:
    case ItemType::WholeSet:
      return DrawToys(type == ItemType::HiddenMH, reward);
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
  Page page{.weekNum = (CanSign() ? signedDays : signedDays - 1) / kDaysAWeek};
  page.marked = signedDays - page.weekNum * kDaysAWeek;
  if (!IsOver() && page.marked < kDaysAWeek) page.lit = page.marked;
  return page;
}

void Sign() {
  if (!CanSign()) return;
  CollectReward2Args reward{.source = "签到"};
  if (Fill(DBase::AllSignIns()[Game().recNums.signedDays + 1], reward))
    EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, reward);
  ++Game().recNums.signedDays;
  Game().dailyNums.isSigned = true;
  Game().progress.ChangeRedDotHint(WindowType::UISignIn, false);
}

}  // namespace orv::SignIn
