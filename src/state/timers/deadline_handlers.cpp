/*
 * Defines what happens when each kind of deadline expires, and registers the handlers under their
 * titles. A handler is a stateless struct: title() names its deadline, and Excute acts on the game
 * data, the world or the screen. Some arm their next deadline themselves, directly or through
 * Schedule, while others leave that to the code they call or to later play. InitAllTimerFunc has
 * to fill the registry before allTimerFuncs can serve lookups.
 */
#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/dice.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "state/features/collector_rating.h"
#include "state/features/timed_buildings.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/handler_registry.h"
#include "state/rules/production.h"
#include "state/rules/schedule.h"
#include "state/rules/screen_buttons.h"
#include "state/services/at_ad_manager.h"
#include "state/timers/timer_func_base.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

constexpr int kSoundGateTakings = 59;
constexpr float kNormalBalloonShare = 0.5f;  // Once special balloons are unlocked.

GameManager& Manager() {
  return GameManager::Instance();
}

// The title is a template argument, so each constant yields its own type, and the two helpers arm
// the same key that has just expired. It works only with constants that have static storage, not
// with string literals.
template <const char* Title>
struct Timer : TimerFuncBase {
  std::string title() const override { return Title; }
  static void AgainInSeconds(double seconds) { Deadline::ArmIn(Title, TimeSpan::FromSeconds(seconds)); }
  static void AgainInMinutes(double minutes) { Deadline::ArmIn(Title, TimeSpan::FromMinutes(minutes)); }
};

struct ProductPerMinTimer : Timer<Const::TEvent_ProductGold> {
  void Excute(const FixTimeEvent&) const override {
    // Either source of income is enough for a payment. The next period is armed in both cases, so
    // a park that earns nothing yet keeps its timer and begins to pay once it has income.
    if (Game().CoinProduct_Deco() > 0 || FunctionScript::GetTotalRoomCoinProduct() > 0) {
      Pay(Game().TotalCoinProduct());
    }
    // The period is read again each time, so a change to it takes effect from the next payment on.
    AgainInSeconds(FunctionScript::GetProductPeriod());
  }

  static void Pay(int coins) {
    constexpr char kReason[] = "乐园门票";
    // While a window is open the coins are added muted, without the gate sound, the hint or a
    // starting point in the world.
    if (Manager().windows->IsAnyWindowOpen()) return Game().ChangeMoney(coins, kReason, /*isMute=*/true);
    FunctionScript::PlaySAM(kSoundGateTakings);
    OnSendEvent(EventCode::AddMoneyHint_UI, coins);
    Game().ChangeMoney(coins, Manager().worldManager->GateCoinPoint(), kReason);
  }
};

struct AdEventTimer : Timer<Const::TEvent_ADEvent> {
  void Excute(const FixTimeEvent&) const override { Manager().CreateAnADReward(); }
};

// Ends the pause that ATADManager::OnNoVideo armed, so that the next miss may request a video
// again.
struct RequestADCDTimer : Timer<Const::TEvent_RequestADCD> {
  void Excute(const FixTimeEvent&) const override { ATADManager::isCanRequest() = true; }
};

struct PiggyBankTimer : Timer<Const::TEvent_PiggyBank> {
  void Excute(const FixTimeEvent&) const override {
    Game().progress.piggyBank->SingleCountReward();
    OnSendEvent(EventCode::UpdatePiggyBank);
    AgainInSeconds(DBase::SValue().piggyBankCD);
  }
};

struct DayNightChangeTimer : Timer<Const::TEvent_DayNightChange> {
  void Excute(const FixTimeEvent&) const override {
    Manager().worldManager->SwitchLight(/*isAnim=*/true);
    AgainInMinutes(DBase::SValue().dayNightduration);
  }
};

struct DailyRefreshTimer : Timer<Const::TEvent_DailyRefresh> {
  void Excute(const FixTimeEvent&) const override { Game().dailyNums.TryResetNums(); }
};

struct ActiveRateTimer : Timer<Const::TEvent_ActiveRate> {
  void Excute(const FixTimeEvent&) const override { CollectorRating::BeginOffer(); }
};

struct DeactiveRateTimer : Timer<Const::TEvent_DeactiveRate> {
  void Excute(const FixTimeEvent&) const override { CollectorRating::EndOffer(); }
};

struct ActiveMerchantTimer : Timer<Const::TEvent_ActiveMechant> {
  void Excute(const FixTimeEvent&) const override {
    Manager().RefreshMerchantItems();
    OnSendEvent(EventCode::TopHintMsg_UI, AllExtension::ToLocal("商人货品刷新"));
    Schedule::NextMerchantStock();
  }
};

struct RefreshFashionManTimer : Timer<Const::TEvent_RefreshFashionMan> {
  void Excute(const FixTimeEvent&) const override {
    Manager().CreateANewFashionMan();
    const auto minutes = static_cast<float>(DBase::SValue().fashionManTime);
    // The ratio shifts the configured time: 10 minutes with a ratio of -0.2 become 8, and a ratio
    // of 0 changes nothing.
    AgainInMinutes(minutes * (1 + Game().modifier.fashionManRefreshCD_Ratio));
    ShowScreenButton(OnScreenDynamicBtn::FashionMan);
  }
};

struct RrefreshTravelTimer : Timer<Const::TEvent_TravelRefresh> {
  void Excute(const FixTimeEvent&) const override {
    Manager().RefreshTravelProgress();
    Schedule::NextTravelOffers();
  }
};

struct FinishTravelTimer : Timer<Const::TEvent_TravelFinish> {
  void Excute(const FixTimeEvent& args) const override {
    // Here para1 is the id of the destination. The loop does not stop at the first match, so every
    // slot under way to it is finished.
    for (TravelProgress& slot : Game().progress.travelProgress) {
      // Another slot may offer the same destination without anyone having set out.
      if (slot.id == args.para1 && slot.travelStat == TravelProgress::TravelStat::InProgress)
        slot.FinishTravel();
    }
    OnSendEvent(EventCode::UpdateSingleTravelItem);
  }
};

struct FinishGachaCountDownTimer : Timer<Const::TEvent_GachaCountDown> {
  void Excute(const FixTimeEvent& args) const override {
    for (const GachaProgress& machine : Game().progress.gachaProgress) {
      if (machine.id == args.para1) machine.FinishCountDown();
    }
    // para1 is the machine's id; it selects the machine above and tells the listeners which item
    // to update.
    OnSendEvent(EventCode::UpdateGachaItem, args.para1);
  }
};

struct BalloonRefreshTimer : Timer<Const::TEvent_BalloonComing> {
  void Excute(const FixTimeEvent&) const override {
    // Once special balloons are unlocked, a draw of 0.7 gives a special one, while 0.3 or exactly
    // 0.5 gives a normal one. Before that no number is drawn. CreateABalloon takes the opposite
    // flag, hence the negation.
    const bool isSpecial = Game().progress.balloonStat == ProgressInfo::kSpecialBalloons &&
                           Random().Value() > kNormalBalloonShare;
    Manager().worldManager->CreateABalloon(!isSpecial);
    AgainInSeconds(DBase::SValue().BalloonRefreshTime);
  }
};

struct FamousEventTimer : Timer<Const::TEvent_FamousEvent> {
  void Excute(const FixTimeEvent&) const override {
    // A reference, so that the increment below changes the stored daily count and not a copy.
    int& visitsToday = Game().dailyNums.famousVisitingTime;
    // When the visitors already looted are as many as the table holds, the event is over: its
    // deadline is removed and none is armed.
    if (Game().baseInfo.lootedFamousOhMan.size() >= DBase::allFamous().size()) {
      Manager().RemoveDeadLine(title());
    } else if (visitsToday < DBase::SValue().maxFamousPerDay) {
      // The visitor's pop-out arms the next visit when it closes.
      ShowScreenButton(OnScreenDynamicBtn::Train);
      // The visit counts as soon as the button is offered. With a limit of 3, the counts 0, 1 and
      // 2 offer a visit, and 3 takes the branch below.
      ++visitsToday;
    } else {
      // No button appears in this case, so no pop-out will close and arm the next visit; it has to
      // be scheduled here.
      Schedule::NextFamousVisit();
    }
  }
};

struct TicketRefreshTimer : Timer<Const::TEvent_TicketRefresh> {
  void Excute(const FixTimeEvent&) const override {
    Manager().ChangeTrainStat(TrainStat::ReadyToGo);
    OnSendEvent(EventCode::UpdateTrainTimer_UI, false);
  }
};

struct TorvishCountTimer : Timer<Const::TEvent_TorvishCount> {
  void Excute(const FixTimeEvent&) const override { ShowScreenButton(OnScreenDynamicBtn::Torvish); }
};

struct ZadricCountTimer : Timer<Const::TEvent_ZadricCount> {
  void Excute(const FixTimeEvent&) const override { ShowScreenButton(OnScreenDynamicBtn::Zadric); }
};

// One type for each selling slot, because a handler has no field to remember its slot. The
// argument gives both the deadline key and the index into mhSellingBids, so the two cannot drift
// apart.
template <int Slot>
struct RefresherBuyerTimer : TimerFuncBase {
  std::string title() const override { return Deadline::BuyerKey(Slot); }
  void Excute(const FixTimeEvent&) const override {
    const std::optional<BidStruct>& bid = Game().progress.mhSellingBids[Slot];
    // The slot may have been emptied since this deadline was armed. Returning without arming
    // another ends the chain of buyers.
    if (!bid) return;
    Game().GenerateABuyer(Slot);
    // The bid is a reference into the slot, so this test sees its state after the new buyer. A
    // full bid gets no further deadline.
    if (!bid->IsFull()) Schedule::NextBuyer(Slot);
  }
};
using RefresherBuyerTimer0 = RefresherBuyerTimer<0>;
using RefresherBuyerTimer1 = RefresherBuyerTimer<1>;

template <int Slot>
struct UnlistMHTimer : TimerFuncBase {
  std::string title() const override { return Deadline::UnlistKey(Slot); }
  void Excute(const FixTimeEvent&) const override {
    std::optional<BidStruct>& bid = Game().progress.mhSellingBids[Slot];
    // Unlist needs the bid, so it runs before the reset. The emptied slot then makes a buyer
    // deadline that is still pending return early.
    if (bid) bid->Unlist();
    bid.reset();
  }
};
using UnlistMHTimer0 = UnlistMHTimer<0>;
using UnlistMHTimer1 = UnlistMHTimer<1>;

// The index names the building in its deadline key and in both calls below. Buildings are numbered
// 1 to 8 here, while the selling slots start at 0.
template <int Index>
struct TimedBuildingTimer : TimerFuncBase {
  std::string title() const override { return Deadline::TimedBuildingKey(Index); }
  void Excute(const FixTimeEvent&) const override {
    // The work is finished in the game state first, so the world is told only afterwards that the
    // building is done.
    TimedBuildings::FinishWork(Index);
    Manager().worldManager->OnHouseBuildOver(Index);
  }
};
using TimedBuildingTimer1 = TimedBuildingTimer<1>;
using TimedBuildingTimer2 = TimedBuildingTimer<2>;
using TimedBuildingTimer3 = TimedBuildingTimer<3>;
using TimedBuildingTimer4 = TimedBuildingTimer<4>;
using TimedBuildingTimer5 = TimedBuildingTimer<5>;
using TimedBuildingTimer6 = TimedBuildingTimer<6>;
using TimedBuildingTimer7 = TimedBuildingTimer<7>;
using TimedBuildingTimer8 = TimedBuildingTimer<8>;

}  // namespace

// Gives read-only access to the registry; InitAllTimerFunc is what fills it.
const OrderedMap<std::string, std::unique_ptr<TimerFuncBase>>& DBase::allTimerFuncs() {
  return Service<HandlerRegistry<TimerFuncBase>>().byTitle;
}

void DBase::InitAllTimerFunc(std::string& fileString) {
  // A handler left out of this list still compiles, but is not registered and cannot be found by
  // its title. Templates need one entry for each slot or building, so a third selling slot would
  // take two more entries, one for its buyers and one for its unlisting.
  Service<HandlerRegistry<TimerFuncBase>>()
      .Fill<ProductPerMinTimer, AdEventTimer, RequestADCDTimer, PiggyBankTimer, DayNightChangeTimer,
            DailyRefreshTimer, ActiveRateTimer, DeactiveRateTimer, ActiveMerchantTimer,
            RefreshFashionManTimer, RrefreshTravelTimer, FinishTravelTimer, FinishGachaCountDownTimer,
            BalloonRefreshTimer, FamousEventTimer, TicketRefreshTimer, TorvishCountTimer, ZadricCountTimer,
            RefresherBuyerTimer0, RefresherBuyerTimer1, UnlistMHTimer0, UnlistMHTimer1, TimedBuildingTimer1,
            TimedBuildingTimer2, TimedBuildingTimer3, TimedBuildingTimer4, TimedBuildingTimer5,
            TimedBuildingTimer6, TimedBuildingTimer7, TimedBuildingTimer8>();
  // Appends to the log text and keeps what is there. The list holds 30 types, so with distinct
  // titles the total shown is 30.
  fileString += Format("读取时间点方法,总数{0}\n", allTimerFuncs().size());
}

}  // namespace orv
