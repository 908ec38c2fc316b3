/*
 * Builds the column of on-screen buttons, shows and hides them on events, and handles their
 * clicks. OnAttach makes a pack for each button and files it in allBtns; Init then restores the
 * packs that the saved list names. From there SetShown keeps pack and list in step, and RestGift
 * does the same for the two gifts that are taken with a click. Some clicks open a window by event,
 * others act on the game state or the park directly.
 */
#include "ui/framework/hud/dynamic_icons.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/pickers.h"
#include "state/rules/schedule.h"
#include "state/rules/screen_buttons.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/window_base.h"
#include "world/buildings/visitor_houses.h"
#include "world/world_manager.h"

namespace orv {
namespace {

using enum OnScreenDynamicBtn;

constexpr int kTorvish = 5;
constexpr int kZadric = 8;

// The second parameter of the guest's row is the size of the gift, cut to a whole number; `at`
// throws if the row is shorter.
int GiftOf(int famousID) {
  return TruncToInt(DBase::allFamous()[famousID].para.at(1));
}

}  // namespace

void DynamicIcons::OnAttach() {
  theme::AsColumn(GetNode(), {.gap = 22});
  AddButton(Merchant, "MerchantBtn", "UI/icon_merchant", "商人", Tone::Mint,
            [this] { OnClickMerchantBtn(); });
  AddButton(Train, "FamousBtn", "UI/icon_famous", "名人到访", Tone::Pink, [this] { OnClickFamousBtn(); });
  AddButton(FashionMan, "FashionManBtn", "UI/icon_dealer", "潮玩达人", Tone::Orange,
            [this] { OnClickFashionMan(); });
  AddButton(Torvish, "TorvishBtn", "UI/icon_painter", "托维什", Tone::Leaf, [this] { OnClickTorvish(); });
  AddButton(Zadric, "ZadricBtn", "UI/icon_handyman", "扎德", Tone::Sky, [this] { OnClickZadric(); });

  // The order counts: PickAdEventReward indexes these with a comparison, false for the first and
  // true for the second.
  adIconSprites = {RequireSprite("UI/icon_gift_coin"), RequireSprite("UI/icon_gift_ticket")};
  TextButton& offer = AddButton(ADReward, "ADRewardBtn", "UI/icon_gift", "礼物", Tone::Lilac,
                                [this] { OnClickAdRewardBtn(); });
  adIconImg = offer.icon;
  theme::Icon(offer.GetNode(), "VideoMark", "UI/video", 54)
      .GetNode()
      .AnchorTo(anchor::TopRight, {-14, -20})
      .Rotated(-10);

  AddButton(Rate, "RateBtn", "UI/icon_rate", "评级", Tone::Butter, [this] { OnClickRateBtn(); });
  rateTimer_ = &theme::Countdown(*allBtns[Rate], "Timer");
  rateTimer_->GetNode().Scaled(0.85f);
}

// The button stands in a pack, and it is the pack that is shown and hidden: the tutorial may lift the button
// out.
TextButton& DynamicIcons::AddButton(OnScreenDynamicBtn type, const std::string& name, std::string_view icon,
                                    std::string_view caption, Tone tone, Action onClick) {
  Node& pack = theme::Column(GetNode(), name + "Pack", {.gap = 6});
  pack.Get<SizeFitter>()->minSize.x = 160;
  allBtns[type] = &pack;
  TextButton& button = theme::Haloed(theme::RoundButton(pack, name, icon, caption, tone, std::move(onClick)));
  // The type goes into the last figure so that the buttons do not all sway in step: type 3 gets
  // 1.8, type 4 gets 1.9.
  theme::Sway(button.icon->GetNode(), 6, 1.5f + 0.1f * static_cast<float>(type));
  return button;
}

void DynamicIcons::OnClickMerchantBtn() {
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {WindowType::Merchant});
}

void DynamicIcons::OnClickRateBtn() {
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {WindowType::UIRate});
}

void DynamicIcons::Init() {
  Listen(EventCode::OnScreenDynamicBtn, [this](const OnScreenDynamicBtnArgs& args) { SetShown(args); });
  for (const auto& [type, pack] : allBtns) pack->SetActive(Contains(Game().progress.onScreenBtns, type));
  // The list holds only the button's type, not its offer, so a restored button gets a newly picked
  // one.
  if (allBtns[ADReward]->ActiveSelf()) PickAdEventReward(0);
  // An armed deadline brings the rating button back even if the saved list lacks it.
  if (Deadline::IsArmed(Const::TEvent_DeactiveRate)) {
    allBtns[Rate]->SetActive(true);
    ShowRateTimer();
  }
}

void DynamicIcons::SetShown(const OnScreenDynamicBtnArgs& args) {
  Node& pack = *allBtns.at(args.btnType);
  // Tested before SetActive, so that an event repeated for a visible button does not spring it in
  // again.
  if (args.isShow && !pack.ActiveSelf()) SpringIn(pack);
  pack.SetActive(args.isShow);
  // The button that changed last goes first in the column.
  pack.SetSiblingIndex(0);
  if (args.isShow) {
    AddOnce(Game().progress.onScreenBtns, args.btnType);
    if (args.btnType == Rate) ShowRateTimer();
    if (args.btnType == ADReward) PickAdEventReward(args.para);
  } else {
    std::erase(Game().progress.onScreenBtns, args.btnType);
    if (args.btnType == Rate) rateTimer_->Stop();
  }
}

void DynamicIcons::ShowRateTimer() {
  rateTimer_->Follow(Const::TEvent_DeactiveRate, Const::TUpdate_RateLeaveOnScreen);
}

void DynamicIcons::PickAdEventReward(int id) {
  // Id 0 leaves the choice to the rules; any other names a row. Only the address is kept, so the
  // entry must outlive the offer.
  pickedEventInfo = id != 0 ? &DBase::allADEvents()[id] : &FunctionScript::PickAvailableADEvent();
  if (id == 0) Game().isLastAdTicket = pickedEventInfo->rewardType == static_cast<int>(ItemType::MHTicket);
  adIconImg->sprite = adIconSprites[pickedEventInfo->titleFile == "礼物_盲盒券"];
}

void DynamicIcons::OnClickAdRewardBtn() {
  // SetShown and Init pick an offer whenever they show this button, so the pointer is set by the
  // time it can be clicked.
  SendEvent(EventCode::ShowAdRewardPopOut, {.adEventInfo = pickedEventInfo});
}

void DynamicIcons::OnClickFashionMan() {
  // A fashion man already in the progress is kept; a new one is made before the window opens.
  if (!Game().progress.fashionMan) GameManager::Instance().CreateANewFashionMan();
  SendEvent(EventCode::OpenBaseWindow, {WindowType::FashionMan});
}

void DynamicIcons::OnClickFamousBtn() {
  FamousHouse& house = Park().GetFamousHouse();
  if (house.IsPresenting()) return;
  const int guest = FunctionScript::PickAvailableFamous();
  // Guest 0 means that nobody can come now, so the button goes away instead of starting a visit.
  if (guest == 0) return HideScreenButton(OnScreenDynamicBtn::Train);
  GameManager::Instance().CamLockOn(house.GetNode());
  house.SpawnOhMan(guest);
}

void DynamicIcons::OnClickTorvish() {
  // The pack's position is read before RestGift hides it.
  Game().ChangeMHTicket(GiftOf(kTorvish), allBtns[Torvish]->WorldPosition(), "名人欧仔托维什");
  RestGift(Torvish, Const::TEvent_TorvishCount);
}

void DynamicIcons::OnClickZadric() {
  Game().ChangeWrench(GiftOf(kZadric), allBtns[Zadric]->WorldPosition());
  RestGift(Zadric, Const::TEvent_ZadricCount);
}

void DynamicIcons::RestGift(OnScreenDynamicBtn type, std::string_view deadline) {
  Schedule::NextGift(deadline);
  allBtns[type]->SetActive(false);
  // Without this, Init would bring the button back from the saved list.
  std::erase(Game().progress.onScreenBtns, type);
}

}  // namespace orv
