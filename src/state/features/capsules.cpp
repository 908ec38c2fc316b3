/*
 * Runs the capsule machines: whether one is ready, what it costs, what falls out and what is
 * recorded afterwards. Roll() only fills the reward, while CountTaken() uses up the day's
 * allowance and starts the cooldown. Roll() has to come first, because it knows the player's very
 * first capsule by a counter that CountTaken() raises.
 */
#include "state/features/capsules.h"

#include "core/config/dbase.h"
#include "core/events/event_args.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "engine/base/dice.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/deadlines.h"
#include "state/rules/items.h"
#include "state/rules/payments.h"
#include "state/rules/pickers.h"
#include "state/rules/rewards.h"
#include "state/rules/tasks.h"

namespace orv::Capsules {
namespace {

constexpr int kFirstCapsuleBadges = 3;
constexpr int kTaskTarget = 6;

// The entries of a reward's odds in the table. Only wrenches have a gate.
using Odds = std::vector<float>;
// Positions in an odds list: the chance, the least and greatest amount, then the gate.
enum OddsEntry : size_t { kChance, kLeast, kMost, kGate };

GachaProgress& ProgressOf(int machine) {
  // Machines are numbered from 1, the saved list from 0; a number outside it throws.
  return Game().progress.gachaProgress.at(machine - 1);
}

bool Wins(const Odds& odds) {
  // A list with fewer than three entries never wins, which also protects RollAmount() from missing
  // bounds.
  return odds.size() > kMost && Random().Value() < odds[kChance];
}

int RollAmount(const Odds& odds) {
  // The + 1 is there so that the greatest amount can come up too.
  return Random().Range(TruncToInt(odds.at(kLeast)), TruncToInt(odds.at(kMost)) + 1);
}

void RollItems(const GachaInfo& info, CollectReward2Args& capsule) {
  const auto roll = [&](ItemType type, const Odds& odds) {
    if (Wins(odds)) capsule.rewardItems[type] = RollAmount(odds);
  };
  if (Wins(info.funItemShards)) {
    const int collection = FunctionScript::PickAvailableCollection();
    capsule.rewardCollectionShards[collection] = RollAmount(info.funItemShards);
  }
  roll(ItemType::MHTicket, info.mhTicket);
  roll(ItemType::OhPoint, info.ohPoint);
  // The size is tested first because the gate is read by index; a wrench list without exactly four
  // entries gives nothing.
  if (info.wrench.size() == kGate + 1 && FunctionScript::ISConditionUnlock(TruncToInt(info.wrench[kGate]))) {
    roll(ItemType::Wrench, info.wrench);
  }
  roll(ItemType::Coin, info.gold);
  roll(ItemType::WheelTicket, info.wheelTicket);
}

const char* NameOf(int machine) {
  if (machine == kFreeMachine) return "免费扭蛋";
  return machine == kCoinMachine ? "金币扭蛋" : "广告扭蛋";
}

}  // namespace

int LeftToday(int machine) {
  return ProgressOf(machine).remainedTimes;
}

bool IsReady(int machine) {
  // Both must hold: some left today, and no cooldown still running.
  return LeftToday(machine) > 0 && !Deadline::IsArmed(Deadline::GachaKey(machine));
}

int Price(int machine) {
  const GachaInfo& info = DBase::allGachas()[machine];
  if (info.price == 0) return 0;
  const auto taken = static_cast<float>(info.amount - LeftToday(kCoinMachine));
  // The modifier applies to the base price alone, not to the surcharge for capsules taken. A price
  // of 100 with a ratio of -0.1, a surcharge of 20 and 3 taken costs 90 + 60 = 150.
  return RoundToInt((1 + Game().modifier.gachaPrice_Ratio) * static_cast<float>(info.price) +
                    DBase::SValue().gachaPriceMutiple * taken);
}

bool Pay(int machine) {
  const int charge = Price(machine);
  // A free capsule succeeds without a payment being tried.
  return charge <= 0 || Payments::TrySpendCoins(charge, "购买收益");
}

CollectReward2Args Roll(int machine) {
  CollectReward2Args capsule{.source = "新手教程"};
  if (Game().recNums.gachaBoughTimes == 0) {
    // Just what the merchant asks for a box, which is where the tour goes next.
    Rewards::AddBadgesOfOneToy(capsule, kFirstCapsuleBadges);
    return capsule;
  }
  const GachaInfo& info = DBase::allGachas()[machine];
  RollItems(info, capsule);
  // Badges have no chance test, so the row needs at least three entries or RollAmount() throws.
  for (int left = RollAmount(info.badge); left > 0; --left) Rewards::AddBadgesOfOneToy(capsule, 1);
  return capsule;
}

void CountTaken(int machine) {
  const int coolDown = DBase::allGachas()[machine].CD;
  // The count drops in any case, but the day's last capsule starts no cooldown, as there is
  // nothing left to wait for.
  if (--ProgressOf(machine).remainedTimes > 0 && coolDown > 0) {
    GameManager::Instance().SetDeadLine(Deadline::GachaKey(machine),
                                        FunctionScript::GetCurrentTime().AddSeconds(coolDown), machine);
  }
  ++Game().recNums.gachaBoughTimes;
  AchievementSystem::CheckAchieves(AchieveType::Capsules);
  FunctionScript::TryFinishTask(TaskType::Capsule, kTaskTarget, 1);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_OpenGacha,
                             {{UserAnalyticsSystem::Property_target, NameOf(machine)}});
  if (machine == kFreeMachine) Game().progress.ChangeRedDotHint(WindowType::UIGacha, false);
}

}  // namespace orv::Capsules
