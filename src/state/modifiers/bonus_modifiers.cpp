/*
 * Turns a bonus title and its table parameters into a change of the live game state.
 * InitAllFuncModifer files one handler object per title, and GameManager::ActiveModifier later
 * looks the title up and calls Excute, so the registry has to be filled before the first bonus is
 * applied. Some handlers shift a value through FuncRatioModifier, others unlock content in the
 * progress record or schedule a gift. The shifts are added to what is already there, so applying
 * the same level twice counts it twice.
 */
#include "core/const/deadlines.h"
#include "core/log.h"
#include "engine/engine.h"
#include "state/game_data.h"
#include "state/modifiers/func_modifer_base.h"
#include "state/rules/handler_registry.h"
#include "state/rules/schedule.h"

namespace orv {
namespace {

using Params = std::span<const float>;

constexpr int kBubblesBeforeCollection = 2;  // The bubble wand's first level opens the third.

// A missing parameter is logged and read as 0, which leaves an added ratio or count as it was.
// `index` counts from 0, but the log names the position from 1.
float Param(Params params, size_t index) {
  if (index < params.size()) return params[index];
  LogCheck("加成缺少第{0}个参数", index + 1);
  return 0;
}

// Table values are whole percentages: 15 becomes 0.15. Handlers that lower a cost or a waiting
// time negate the result.
float Percent(Params params, size_t index = 0) {
  return Param(params, index) / 100;
}

// For bonuses that are counts, not percentages. Any fraction is dropped, so 2.9 gives 2.
int Whole(Params params) {
  return TruncToInt(Param(params, 0));
}

// Builds the lookup title from the head and the number, so a head "X" with 3 gives "X3". Head is a
// pointer used as a template argument, which the language allows only for an object with static
// storage, not for a string literal.
template <const char* Head, int Number>
struct Numbered : FuncModiferBase {
  std::string title() const override { return Head + std::to_string(Number); }
};

// The minus sign makes the bonus a reduction: a parameter of 10 adds -0.1, taking a ratio of 1 to
// 0.9.
struct FuncModifer_Collection1 : Numbered<Const::FuncHead_Collection, 1> {
  void Excute(Params a) const override { Modifier().ChangeCoinPerMinTime(-Percent(a)); }
};
struct FuncModifer_Collection2 : Numbered<Const::FuncHead_Collection, 2> {
  void Excute(Params a) const override { Modifier().ChangetrainCD_Ratio(-Percent(a)); }
};
struct FuncModifer_Collection3 : Numbered<Const::FuncHead_Collection, 3> {
  void Excute(Params a) const override { Modifier().ChangeTravelGoldReward(Percent(a)); }
};
struct FuncModifer_Collection4 : Numbered<Const::FuncHead_Collection, 4> {
  void Excute(Params a) const override { Modifier().ChangeTravelDesRefreshCD(-Percent(a)); }
};
struct FuncModifer_Collection5 : Numbered<Const::FuncHead_Collection, 5> {
  void Excute(Params a) const override { Modifier().ChangeHighValueDesRatio(Percent(a)); }
};
struct FuncModifer_Collection6 : Numbered<Const::FuncHead_Collection, 6> {
  void Excute(Params a) const override { Modifier().ChangeHiddenMH_Ratio(Percent(a)); }
};
struct FuncModifer_Collection7 : Numbered<Const::FuncHead_Collection, 7> {
  void Excute(Params a) const override { Modifier().ChangeSellBidPrice(Percent(a)); }
};
struct FuncModifer_Collection8 : Numbered<Const::FuncHead_Collection, 8> {
  void Excute(Params a) const override { Modifier().ChangeDecoBuildCost(-Percent(a)); }
};
// Levels add up and do not compound: two levels of 10 each take a ratio from 1 to 0.8, not to
// 0.81.
struct FuncModifer_Collection9 : Numbered<Const::FuncHead_Collection, 9> {
  void Excute(Params a) const override { Modifier().ChangeHouseBuildCost(-Percent(a)); }
};
struct FuncModifer_Collection10 : Numbered<Const::FuncHead_Collection, 10> {
  void Excute(Params a) const override { Modifier().ChangeOhManRecruitCost(-Percent(a)); }
};
struct FuncModifer_Collection11 : Numbered<Const::FuncHead_Collection, 11> {
  void Excute(Params a) const override { Modifier().ChangeGachaPrice(-Percent(a)); }
};
// The one handler here that reads two parameters: the first lowers the price, the second the
// refresh time. If the second is missing, the price still changes and the refresh time moves by 0.
struct FuncModifer_Collection12 : Numbered<Const::FuncHead_Collection, 12> {
  void Excute(Params a) const override {
    Modifier().ChangeFashionPrice(-Percent(a));
    Modifier().ChangeFashionManRefreshCD(-Percent(a, 1));
  }
};
struct FuncModifer_Collection13 : Numbered<Const::FuncHead_Collection, 13> {
  void Excute(Params a) const override { Modifier().ChangeExtraBodyPartChance(Percent(a)); }
};
struct FuncModifer_Collection14 : Numbered<Const::FuncHead_Collection, 14> {
  void Excute(Params a) const override { Modifier().ChangeCoinBubbleRatio(Percent(a)); }
};
// Passes on a bubble number, not an amount to add: a parameter of 1 sends 3 to UnlockBubble, and 2
// sends 4.
struct FuncModifer_Collection15 : Numbered<Const::FuncHead_Collection, 15> {
  void Excute(Params a) const override { Game().progress.UnlockBubble(Whole(a) + kBubblesBeforeCollection); }
};

// Famous visitors come without parameters, so their effects are fixed in code. This 0.1 equals
// what FuncModifer_OhMan1 adds for a parameter of 10, and both go into the same ratio.
struct FuncModifer_Famous1 : Numbered<Const::FuncHead_Famous, 1> {
  void Excute(Params) const override { Modifier().ChangeCoinPerMin_House_Ratio(0.1f); }
};
// The map numbers do not follow the visitors' order: the second visitor opens map 12 and the third
// map 11.
struct FuncModifer_Famous2 : Numbered<Const::FuncHead_Famous, 2> {
  void Excute(Params) const override { Game().progress.UnlockMap(12); }
};
struct FuncModifer_Famous3 : Numbered<Const::FuncHead_Famous, 3> {
  void Excute(Params) const override { Game().progress.UnlockMap(11); }
};
struct FuncModifer_Famous4 : Numbered<Const::FuncHead_Famous, 4> {
  void Excute(Params) const override { Game().progress.UnlockBalloon(ProgressInfo::kSpecialBalloons); }
};
// Changes no ratio; it hands a deadline key to Schedule::NextGift. FuncModifer_Famous8 does the
// same with its own key, which keeps the two visitors' gifts apart.
struct FuncModifer_Famous5 : Numbered<Const::FuncHead_Famous, 5> {
  void Excute(Params) const override { Schedule::NextGift(Const::TEvent_TorvishCount); }
};
struct FuncModifer_Famous6 : Numbered<Const::FuncHead_Famous, 6> {
  void Excute(Params) const override { Game().progress.UnLockMhSeries(10); }
};
struct FuncModifer_Famous7 : Numbered<Const::FuncHead_Famous, 7> {
  void Excute(Params) const override { Game().progress.UnLockMerchantType(6); }
};
struct FuncModifer_Famous8 : Numbered<Const::FuncHead_Famous, 8> {
  void Excute(Params) const override { Schedule::NextGift(Const::TEvent_ZadricCount); }
};

struct FuncModifer_OhMan1 : Numbered<Const::FuncHead_OhMan, 1> {
  void Excute(Params a) const override { Modifier().ChangeCoinPerMin_House_Ratio(Percent(a)); }
};
// Tests for an empty span itself, so a level without parameters passes quietly. The other staff
// handlers would log the missing parameter and add 0.
struct FuncModifer_OhMan2 : Numbered<Const::FuncHead_OhMan, 2> {
  void Excute(Params a) const override {
    if (!a.empty()) Modifier().ChangeTravelTimes(Whole(a));
  }
};
struct FuncModifer_OhMan3 : Numbered<Const::FuncHead_OhMan, 3> {
  void Excute(Params a) const override { Modifier().ChangeBalloonClickTimes(Whole(a)); }
};
struct FuncModifer_OhMan4 : Numbered<Const::FuncHead_OhMan, 4> {
  void Excute(Params a) const override { Modifier().ChangeCoinPerMin_Deco_Ratio(Percent(a)); }
};
// A number of tickets, not a percentage: a parameter of 2 adds 2.
struct FuncModifer_OhMan5 : Numbered<Const::FuncHead_OhMan, 5> {
  void Excute(Params a) const override { Modifier().ChangetrainTicket(Whole(a)); }
};

}  // namespace

// Looks the record up on each call, so the handlers hold no state and need no rebuilding when the
// game data changes.
FuncRatioModifier& FuncModiferBase::Modifier() {
  return Game().modifier;
}

const OrderedMap<std::string, std::unique_ptr<FuncModiferBase>>& DBase::allFuncModifiers() {
  return Service<HandlerRegistry<FuncModiferBase>>().byTitle;
}

// A new handler must be added to this list as well as defined above; without that, ActiveModifier
// finds no such title and only logs it.
void DBase::InitAllFuncModifer(std::string& fileString) {
  Service<HandlerRegistry<FuncModiferBase>>()
      .Fill<FuncModifer_Collection1, FuncModifer_Collection2, FuncModifer_Collection3,
            FuncModifer_Collection4, FuncModifer_Collection5, FuncModifer_Collection6,
            FuncModifer_Collection7, FuncModifer_Collection8, FuncModifer_Collection9,
            FuncModifer_Collection10, FuncModifer_Collection11, FuncModifer_Collection12,
            FuncModifer_Collection13, FuncModifer_Collection14, FuncModifer_Collection15, FuncModifer_Famous1,
            FuncModifer_Famous2, FuncModifer_Famous3, FuncModifer_Famous4, FuncModifer_Famous5,
            FuncModifer_Famous6, FuncModifer_Famous7, FuncModifer_Famous8, FuncModifer_OhMan1,
            FuncModifer_OhMan2, FuncModifer_OhMan3, FuncModifer_OhMan4, FuncModifer_OhMan5>();
  // Read after Fill, so the line reports what was really registered. With 15, 8 and 5 handlers
  // under distinct titles that is 28.
  fileString += Format("读取修改功能性放大系数的类,总数{0}\n", allFuncModifiers().size());
}

}  // namespace orv
