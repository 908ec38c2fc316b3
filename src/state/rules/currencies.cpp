/*
 * Changes the player's balances of coins, tickets, hearts, wrenches, luck and wheel keys, and sets
 * the star level. The balance is stored at once, and the steps that depend on it, such as tasks,
 * red dots, building marks and unlocks, run afterwards. Overloads that take a start point also
 * send icons flying across the screen; for coins and tickets the sound and the refreshed number
 * wait until the icons land. Losses have nothing to fly and take the plain path.
 */
#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/dice.h"
#include "state/game_manager.h"
#include "state/rules/checked.h"
#include "state/rules/tasks.h"
#include "state/rules/unlocks.h"

namespace orv {
namespace {

using namespace UserAnalyticsSystem;
using EventManager::OnSendEvent;
using FunctionScript::PlaySAM;

constexpr int kSoundCoinsSpent = 4;
constexpr int kSoundCoinsGained = 7;
constexpr int kSoundTicketsLand = 8;
constexpr int kSoundCoinsChanged = 41;
constexpr int kSoundLuckGained = 44;

constexpr int kFewestFlyingIcons = 2;
constexpr int kMostFlyingIcons = 6;
constexpr int kStarsAReport = 10;

// Taking 8 from 5 gives 0, and a sum beyond the int range stops at its limit.
int AddNotBelowZero(int amount, int change) {
  return std::max(0, SaturatingAdd(amount, change));
}

// The event carries the change asked for, not the part that fitted: taking 8 from 5 reports 8,
// with 5 before and 0 after. The amount is widened before abs, since the lowest int has no
// positive counterpart. `amount` is a reference, so it may be overwritten only after the event has
// read the old value.
void ReportAndAdd(int& amount, int change, std::string_view source, const char* gained, const char* spent) {
  const int after = AddNotBelowZero(amount, change);
  Event(change > 0 ? gained : spent, {{Property_amount, ClampToInt(std::abs(int64_t{change}))},
                                      {Property_reason, std::string(source)},
                                      {Property_changeBefore, amount},
                                      {Property_changeAfter, after}});
  amount = after;
}

// Adds up gains only, so spending does not lower the total that the task looks at.
void CountCollectedCoins(RecordingNums& recNums, int gain) {
  recNums.collectedCoins = SaturatingAdd(recNums.collectedCoins, gain);
  FunctionScript::TryFinishTask(TaskType::CollectedCoins, 0, recNums.collectedCoins);
}

void StoreTickets(GameData& game, int change, std::string_view source) {
  ReportAndAdd(game.baseInfo.MHTicket, change, source, Event_ticket_get, Event_ticket_consume);
  LogCyan("普通盲盒券数量改变,变为{0}", game.baseInfo.MHTicket);
  if (game.baseInfo.MHTicket > DBase::SValue().singleDrawTicketCost) {
    game.progress.ChangeRedDotHint(WindowType::VendorMachine);
  }
}

void FlyIn(ItemType type, int gain, bool isOnlyOne, Vec2 from, Vec2 to, Action onArrival) {
  // There are never more icons than units gained: with a gain of 3 and a draw of 5, three fly.
  const int icons =
      isOnlyOne ? 1 : std::min(gain, CosmeticRandom().Range(kFewestFlyingIcons, kMostFlyingIcons + 1));
  OnSendEvent(
      EventCode::ShowCollectReward1PopOut,
      {.type = type, .number = icons, .startPt = from, .endPt = to, .finishAct = std::move(onArrival)});
}

}  // namespace

void GameData::ChangeMoney(int changedValue, std::string_view source, bool isMute, bool soundPurchase) {
  ReportAndAdd(baseInfo.money, changedValue, source, Event_gold_get, Event_gold_consume);
  if (!isMute) {
    const int purchaseSound = changedValue > 0 ? kSoundCoinsGained : kSoundCoinsSpent;
    // Without soundPurchase gains and losses share one sound; with it each has its own.
    PlaySAM(soundPurchase ? purchaseSound : kSoundCoinsChanged);
  }
  if (changedValue > 0) CountCollectedCoins(recNums, changedValue);
  // Runs after the balance is stored, because the marks compare prices with it.
  GameManager::Instance().CheckBuildingMark();
  OnSendEvent(EventCode::UpdateMoney_UI, true);
}

void GameData::ChangeMoney(int changedValue, Vec2 startPt, std::string_view source, bool isOnlyOne,
                           bool isMute) {
  if (changedValue < 0) return ChangeMoney(changedValue, source, isMute);
  ReportAndAdd(baseInfo.money, changedValue, source, Event_gold_get, Event_gold_consume);
  CountCollectedCoins(recNums, changedValue);
  // The coins already count while the icons are in the air; only the sound and the displayed
  // number wait for the landing.
  FlyIn(ItemType::Coin, changedValue, isOnlyOne, startPt, GameManager::Instance().moneyTopIcon, [] {
    PlaySAM(kSoundCoinsGained);
    OnSendEvent(EventCode::UpdateMoney_UI, true);
  });
  GameManager::Instance().CheckBuildingMark();
}

void GameData::ChangeMHTicket(int changedNumber, std::string_view source) {
  StoreTickets(*this, changedNumber, source);
  OnSendEvent(EventCode::UpdateMHTicket_UI, true);
}

void GameData::ChangeMHTicket(int changedNumber, Vec2 startPt, std::string_view source) {
  GameManager& manager = GameManager::Instance();
  // With the vendor machine open, or on a loss, the displayed number is updated at once without a
  // flight.
  if (changedNumber < 0 || manager.windows->IsWindowOpen(WindowType::VendorMachine)) {
    return ChangeMHTicket(changedNumber, source);
  }
  StoreTickets(*this, changedNumber, source);
  FlyIn(ItemType::MHTicket, changedNumber, false, startPt, manager.mhTicketIcon, [] {
    PlaySAM(kSoundTicketsLand);
    OnSendEvent(EventCode::UpdateMHTicket_UI, true);
  });
}

void GameData::ChangeHeart(int changedValue) {
  baseInfo.heart = AddNotBelowZero(baseInfo.heart, changedValue);
  for (const auto& [series, row] : DBase::allSeriesUnlockConditions()) {
    if (row.number <= baseInfo.heart && Contains(progress.lockedMHSeries, series)) {
      // Returning here means one call unlocks at most one series, the first in table order that is
      // still locked and whose number is reached.
      return progress.UnLockMhSeries(series);
    }
  }
}

void GameData::ChangeWrench(int changedNumber) {
  baseInfo.wrench = SaturatingAdd(baseInfo.wrench, changedNumber);
  LogCyan("扳手数量改变,变为{0}", baseInfo.wrench);
  if (changedNumber > 0) progress.ChangeRedDotHint(WindowType::DIY);
  OnSendEvent(EventCode::UpdateWrenchInDIY);
}

void GameData::ChangeWrench(int changedNumber, Vec2 startPt) {
  // Stores the wrenches and sends the refresh straight away, so the flight below is only for show
  // and needs no arrival action.
  ChangeWrench(changedNumber);
  GameManager& manager = GameManager::Instance();
  if (changedNumber < 0 || manager.windows->IsWindowOpen(WindowType::DIY)) return;
  FlyIn(ItemType::Wrench, changedNumber, false, startPt, manager.DIYIcon, {});
}

void GameData::ChangeOHPoint(int changedValue, bool isMute) {
  baseInfo.ohPoint = AddNotBelowZero(baseInfo.ohPoint, changedValue);
  if (changedValue > 0 && !isMute) PlaySAM(kSoundLuckGained);
}

void GameData::ChangeOHPoint(int changedValue, Vec2 startPt, bool isOnlyOne) {
  // Muted here because the sound plays when the icons land; otherwise a gain would be heard twice.
  ChangeOHPoint(changedValue, /*isMute=*/true);
  if (changedValue < 0) return;
  FlyIn(ItemType::OhPoint, changedValue, isOnlyOne, startPt, GameManager::Instance().vendorMachingIcon,
        [] { PlaySAM(kSoundLuckGained); });
}

void GameData::ChangeWheelTicket(int changedValue) {
  baseInfo.wheelTicket = AddNotBelowZero(baseInfo.wheelTicket, changedValue);
  LogCyan("转盘钥匙改变数量改变,变为{0}", baseInfo.wheelTicket);
}

void GameData::SetCurrentStarLvl(int value) {
  // Whole division finds the tens crossed: 19 to 20 reports 20, 23 to 47 reports 40 once, and 21
  // to 25 reports nothing. It needs the old level, so it comes before the assignment.
  if (baseInfo.currentStarLvl / kStarsAReport < value / kStarsAReport) {
    Event(Event_star_rate, {{Property_amount, value / kStarsAReport * kStarsAReport}});
  }
  baseInfo.currentStarLvl = value;
  UserSet({{Property_User_currentStar, value}});
  LogCyan("星级发生了变化，变为{0}", value);
  FunctionScript::CheckUnlock(UnlockType::StarTotal, value);
}

}  // namespace orv
