/*
 * Fills the travel page with one card per offer and keeps the countdown to the next offers
 * running. ShowPanel leads to RefreshWindow, which fetches the offers, draws the cards and
 * registers ShowTimer; that in turn calls RefreshWindow when the offers have changed. Init has to
 * run before the page is shown, because it sets the game data the page reads.
 */
#include "ui/activity/travel/ui_travel_des_pack.h"

#include "core/const/deadlines.h"
#include "core/helpers/text_helpers.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/trips.h"
#include "state/game_manager.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

Text& AddNotice(Node& row, std::string name, std::string_view icon) {
  Node& pill = theme::Surface(row, std::move(name), "UI/pill", {450, 76});
  theme::Icon(pill, "Icon", icon, 92).GetNode().AnchorTo(anchor::Left, {26, 4});
  Text& text = theme::Line(pill, "Text", "", Style::Body, 350);
  text.GetNode().At(28, 3);
  return text;
}

}  // namespace

void UITravel_SubPack::CloseWindow() {
  GetNode().SetActive(false);
}

void UITravel_SubPack::ShowPanel() {
  GetNode().SetActive(true);
}

void UITravel_SubPack::Init() {
  gd = &Game();
}

void UITravel_DesPack::OnAttach() {
  Node& row = theme::Row(GetNode(), "Notices", {.gap = 56});
  todayRemainingTxt = &AddNotice(row, "Today", "UI/icon_travel");
  refreshingTimer = &AddNotice(row, "Refresh", "UI/clock");
  travelItems.Init(theme::Column(GetNode(), "Cards", {.gap = 10}), "SingleTravelItem",
                   [this](SingleTravelItem& card, int) {
                     // Starting a trip changes today's count, which stands outside the card, so
                     // the card calls back to have it redrawn.
                     card.startTravelAct = [this] { ShowTodayTimes(); };
                     card.Init();
                   });
}

void UITravel_DesPack::ShowPanel() {
  UITravel_SubPack::ShowPanel();
  RefreshWindow();
}

void UITravel_DesPack::RefreshWindow() {
  // The deadline identifies the offers on display. It is stored before the action is registered:
  // ShowTimer compares against it, and an old value would make it refresh again.
  travelRefreshTime = Trips::PrepareOffers();
  for (int slot = 0; slot < std::ssize(gd->progress.travelProgress); ++slot) {
    travelItems.Get(slot).ShowItem(slot, true);
  }
  // A refresh from within ShowTimer registers again under the same key, the one UITravel uses to
  // remove the action on closing.
  GameManager::Instance().countSystem->RegisterUpdateAction([this](DateTime now) { ShowTimer(now); },
                                                            Const::TUpdate_TravelUICounter, this);
  ShowTodayTimes();
}

void UITravel_DesPack::ShowTimer(DateTime now) {
  // New offers come with a new deadline.
  if (Trips::PrepareOffers() != travelRefreshTime) RefreshWindow();
  for (SingleTravelItem* card : travelItems) card->ShowTimer(now);
  refreshingTimer->text =
      Format(ToLocal("还有{0}刷新"), FunctionScript::PrintTime(travelRefreshTime - now, true, false));
  ShowTodayTimes();
}

void UITravel_DesPack::ShowTodayTimes() {
  todayRemainingTxt->text =
      Format(ToLocal("今日旅行次数:{0}/{1}"), gd->dailyNums.travelTimes, gd->MaxTravelTimes());
}

void UITravel_DesPack::CheckTravelItems() {
  Trips::SettleRedDot();
}

}  // namespace orv
