/*
 * Builds the strip at the top of the screen and keeps its numbers, portrait, rating and entrance
 * buttons in step with the game state. Build makes the nodes and Init then connects them: each
 * event leads to an update method that reads the current value from the game itself, so most
 * events carry no more than whether to animate. Coins, tickets and their production go through
 * RollingNumber, while the toy count and the rating are plain texts. Taps send events or open
 * windows, and do not change the numbers directly.
 */
#include "ui/framework/hud/ui_top_panel.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/config/game_config_data.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "state/rules/production.h"
#include "ui/framework/hud/rolling_number.h"
#include "ui/framework/hud/top_hints.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/diy_figure.h"

namespace orv {
namespace {

constexpr float kHeight = 380;
constexpr float kCounterY = -68;
constexpr float kFiguresY = -186;
// Both offers are positions in the list DBase::allADEvents(), so they depend on its order.
constexpr int kTicketOffer = 1;
constexpr int kCoinOffer = 3;

// Puts the RollingNumber on the counter's own text node and hands it the counter's icon to
// animate. The source is called at each refresh, so it has to stay callable as long as the counter
// lives.
RollingNumber& AddCounter(Node& parent, std::string name, ItemType type, float x, float width,
                          std::function<int()> source, Action onAdd) {
  AmountLabel& counter = theme::Counter(parent, std::move(name), type, width);
  Node& pill = counter.GetNode().AnchorTo(anchor::Top, {x, kCounterY});
  theme::IconButton(pill, "AdBtn", "UI/add", std::move(onAdd), 68)
      .GetNode()
      .AnchorTo(anchor::Right, {-40, 1});
  // The side margins keep the number clear of the icon on the left and the add button on the
  // right.
  return counter.text->GetNode().StretchX(66, 74).Add<RollingNumber>(std::move(source), "",
                                                                     counter.icon->GetNode());
}

// A small dark well with an icon on its left end.
Text& AddFigure(Node& row, std::string name, std::string_view icon) {
  Node& well = theme::Surface(row, std::move(name), "UI/well", {188, 50});
  theme::Icon(well, "Icon", icon, 56).GetNode().AnchorTo(anchor::Left, {20, 1});
  Text& text = theme::Line(well, "Text", "", Style::OnDark, 0);
  text.GetNode().At(0, 1).StretchX(48, 14);
  return text;
}

RollingNumber& AddProduction(Node& row, std::string name, std::string_view icon,
                             std::function<int()> source) {
  Text& text = AddFigure(row, std::move(name), icon);
  // Relies on AddFigure making the text a child of the well, next to a node named exactly "Icon";
  // the result of the search is used without a check.
  return text.GetNode().Add<RollingNumber>(std::move(source), "+", *theme::Holder(text).FindChild("Icon"));
}

// Returns the button's node, which the panel keeps so that it can hide the entrance while its
// feature is locked.
Node& AddEntrance(Node& row, std::string name, std::string_view icon, std::string_view caption, Tone tone,
                  Action onClick) {
  return theme::Haloed(theme::RoundButton(row, std::move(name), icon, caption, tone, std::move(onClick), 116))
      .GetNode();
}

void OfferVideo(int offer) {
  EventManager::OnSendEvent(EventCode::ShowAdRewardPopOut,
                            {.adEventInfo = &DBase::allADEvents()[offer], .isPopOutIcon = false});
}

}  // namespace

void UITopPanel::Build(Node& root) {
  // The room kept free at the top of the screen. The strip grows by it, and the awning and the
  // centre node start below it.
  const float inset = theme::TopInset();
  Dock(AnimationBase::SlideType::Up, kHeight + inset);
  Node& awning = theme::Picture(root, "Awning", "UI/awning").GetNode().Pin(anchor::Top, {0, -inset});
  // Fills the space above the awning. It starts 2 above the screen's edge and is inset + 4 high,
  // so it ends 2 below the awning's top and leaves no gap between them.
  theme::Surface(root, "TopBG", "UI/awning_cloth", {awning.size.x, inset + 4}).Pin(anchor::Top, {0, 2});
  root.AddChild("AwningCloth").Sized(0, inset + 140).Pin(anchor::Top).StretchX().Add<HitBlocker>();
  // Has to exist before the Build methods below, which hang their nodes on it. Because it starts
  // under the inset, they can place things without adding the inset themselves.
  ancherCenter = &root.AddChild("AncherCenter").Stretch({.top = inset});
  BuildCounters();
  BuildPortrait();
  BuildButtons();
  addHint_ = &ancherCenter->AddChild("AddHint").AnchorTo(anchor::Top, {-130, -262}).Add<IncomeHint>();
  topHint_ = &ancherCenter->AddChild("TopHint").AnchorTo(anchor::Top, {0, -450}).Add<TopHint>();
}

void UITopPanel::BuildCounters() {
  // The source reads the balance afresh through Game() instead of keeping a copy, so a refresh
  // shows the current amount.
  money_ = &AddCounter(
      *ancherCenter, "Money", ItemType::Coin, -128, 344, [] { return Game().Money(); },
      [this] { OnClickCoinAdBtn(); });
  tickets_ = &AddCounter(
      *ancherCenter, "MHTicket", ItemType::MHTicket, 244, 312, [] { return Game().baseInfo.MHTicket; },
      [this] { OnClickMHTicketAdBtn(); });
  Node& figures = theme::Row(*ancherCenter, "Figures", {.gap = 22}).AnchorTo(anchor::Top, {50, kFiguresY});
  moneyProduct_ =
      &AddProduction(figures, "MoneyProduct", "Icons/金币", [] { return Game().TotalCoinProduct(); });
  ticketProduct_ = &AddProduction(figures, "TicketProduct", "Icons/盲盒券_普通",
                                  FunctionScript::GetTotalRoomMhTicketProduct);
  // Keeps the bare text, since the toy count is written at once and never rolls.
  ToyNumTxt = &AddFigure(figures, "ToyNum", "UI/icon_gallery");
}

void UITopPanel::BuildPortrait() {
  Node& portrait = theme::Picture(*ancherCenter, "Portrait", "UI/portrait_back")
                       .GetNode()
                       .AnchorTo(anchor::TopLeft, {108, -102});
  theme::Tappable(portrait, [this] { OnClickChangeHP(); });
  // The icon and the assembled figure sit in the same portrait; UpdateHeadProtrait shows one and
  // hides the other.
  hpImg = &theme::Icon(portrait, "Toy", "UI/portrait_default", 132);
  assembledMHPack = &portrait.AddChild("AssembledMH").Sized(140, 140).Add<DiyFigure>();

  Node& plate =
      theme::Picture(*ancherCenter, "Rating", theme::Toned("tag", Tone::Lilac), {232, 56}).GetNode();
  theme::Tappable(plate.AnchorTo(anchor::TopLeft, {146, -204}), [this] { ShowRateDetail(); });
  theme::Icon(plate, "Star", "UI/star", 68).GetNode().AnchorTo(anchor::Left, {8, 2}).Rotated(12);
  collectorRateTxt = &theme::Line(plate, "Text", "", Style::Caption, 0);
  collectorRateTxt->GetNode().At(0, 2).StretchX(40, 12);
}

void UITopPanel::BuildButtons() {
  theme::RoundButton(
      *ancherCenter, "SettingBtn", "UI/icon_settings", "", Tone::Cream,
      [] { SendEvent(EventCode::ShowSettingPanel); }, 104)
      .GetNode()
      .AnchorTo(anchor::TopRight, {-74, kCounterY + 2});
  Node& row = theme::Row(*ancherCenter, "Entrances", {.gap = 18}).Pin(anchor::TopLeft, {24, -250});
  signInBtn =
      &AddEntrance(row, "SignInBtn", "UI/icon_signin", "签到", Tone::Sky, [this] { OnClickSignIn(); });
  achievementBtn = &AddEntrance(row, "AchievementBtn", "UI/icon_achievement", "成就", Tone::Pink,
                                [this] { OnClickAchievementBtn(); });
  // The dots need the two buttons, so this comes after both have been made.
  AddRedDot(WindowType::UISignIn, *signInBtn);
  AddRedDot(WindowType::Achievement, *achievementBtn);
}

void UITopPanel::Init() {
  WindowBase::Init();
  // The bool sent with these events says whether the number should count up or change at once.
  Listen(EventCode::UpdateMoney_UI, [this](bool animate) { UpdateMoney(animate); });
  Listen(EventCode::UpdateHeadProtrait_UI, [this] { UpdateHeadProtrait(); });
  Listen(EventCode::UpdateMHTicket_UI, [this](bool animate) { UpdateMHTicket(animate); });
  Listen(EventCode::UpdateProductMoney_UI, [this](bool animate) { UpdateMoneyProduct(animate); });
  Listen(EventCode::UpdateProductTicket_UI, [this](bool animate) { UpdateTicketProduct(animate); });
  Listen(EventCode::UpdateToyNums_UI, [this] { UpdateToyNums(); });
  Listen(EventCode::UpdateCollectorRate_UI, [this] { UpdateCollectorRate(); });
  Listen(EventCode::UnlockWindowType, [this](WindowType type) { OnUnlock(type); });
  Listen(EventCode::AddMoneyHint_UI, [this](int coins) { addHint_->Show(coins); });
  Listen(EventCode::TopHintMsg_UI, [this](const std::string& message) { topHint_->ShowTopHint(message); });
  SlideIn();

  // The first values are shown without animation, or the counters would all run up from 0 when the
  // panel appears.
  UpdateMoney(false);
  UpdateMHTicket(false);
  UpdateHeadProtrait();
  UpdateToyNums();
  UpdateAllProducts(false);
  UpdateCollectorRate();
  // Locked entrances start hidden, and OnUnlock shows them later.
  achievementBtn->SetActive(!gd->progress.IsLocked(WindowType::Achievement));
  signInBtn->SetActive(!gd->progress.IsLocked(WindowType::UISignIn));
}

void UITopPanel::UpdateMoney(bool isNeedAnim) {
  // Without animation the new number appears at once; with it, the text counts from the number
  // last shown, and the icon jumps if the number has grown.
  money_->Refresh(isNeedAnim);
}

void UITopPanel::UpdateMHTicket(bool isNeedAnim) {
  tickets_->Refresh(isNeedAnim);
}

void UITopPanel::UpdateMoneyProduct(bool isAnim) {
  moneyProduct_->Refresh(isAnim);
}

void UITopPanel::UpdateTicketProduct(bool isAnim) {
  ticketProduct_->Refresh(isAnim);
}

void UITopPanel::UpdateAllProducts(bool isAnim) {
  UpdateTicketProduct(isAnim);
  UpdateMoneyProduct(isAnim);
}

void UITopPanel::UpdateToyNums() {
  // Counts the entries of lootedMH, whatever each of them holds.
  ToyNumTxt->text = std::to_string(gd->baseInfo.lootedMH.size());
}

void UITopPanel::UpdateCollectorRate() {
  // The level is used directly as a position in the list of rates, so it has to lie within that
  // list.
  const int level = gd->progress.collectorRateStruct->level;
  const std::string name = AllExtension::ToLocal(DBase::allRates()[level].rateName);
  // Both the rate's name and the pattern are localized, and the colour goes around the name only.
  // With the pattern unchanged, a rate named Novice at level 3 reads "Novice Lv.3".
  collectorRateTxt->text =
      Format(AllExtension::ToLocal("{0} Lv.{1}"), AllExtension::WrapColorDeco(name, "FFFFFF"), level);
}

void UITopPanel::UpdateHeadProtrait() {
  const BaseInfo& player = gd->baseInfo;
  // A figure put together by the player takes precedence over a chosen toy, even if myHeadProtrait
  // is set as well.
  assembledMHPack->GetNode().SetActive(player.hearProtrait_DIY.has_value());
  hpImg->SetEnabled(!player.hearProtrait_DIY);
  if (player.hearProtrait_DIY) {
    assembledMHPack->Show(*player.hearProtrait_DIY);
  } else if (player.myHeadProtrait > 0) {
    // Reached only for an id above 0. With 0 or less and no assembled figure, the picture keeps
    // the sprite it already has, which at first is the default portrait.
    hpImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHShopIcon,
                                                DBase::AllMHs()[player.myHeadProtrait].mhobjname);
  }
}

void UITopPanel::OnUnlock(WindowType type) {
  // The entrance must still be hidden, so a repeated event for the achievements neither lights the
  // dot nor plays the hint again.
  if (type == WindowType::Achievement && !achievementBtn->ActiveSelf()) {
    // Lights the first dot listed for this window together with the button, so that the new
    // entrance stands out.
    redDotshandler->redDots.at(type).front()->SetActive(true);
    achievementBtn->SetActive(true);
    PlayUnlockHint(*achievementBtn);
  } else if (type == WindowType::UISignIn) {
    signInBtn->SetActive(true);
    PlayUnlockHint(*signInBtn);
  }
}

void UITopPanel::OnClickChangeHP() {
  // During the tutorial the portrait does not react until at least one tutorial is finished.
  if (GameConfig().isTutorial && gd->progress.finishTutorials.empty()) return;
  // The choice comes back through onClickSlot, which passes it on to the player's data. It uses
  // nothing of this panel, so it does not depend on the panel still being there.
  SendEvent(EventCode::ShowToyChosenPopOut,
            {.onClickSlot = [](int index, bool isNormalMH) { Game().baseInfo.SetHP(index, isNormalMH); }});
  FunctionScript::PlaySAM(UISound::kPick);
}

void UITopPanel::OnClickMHTicketAdBtn() {
  // The add buttons grant nothing themselves; they ask for the pop-up that offers the reward.
  OfferVideo(kTicketOffer);
}

void UITopPanel::OnClickCoinAdBtn() {
  OfferVideo(kCoinOffer);
}

void UITopPanel::ShowRateDetail() {
  // The event is sent with an empty action, so there is nothing here for the pop-up to call back.
  SendEvent(EventCode::ShowRatePopOut, Action());
}

}  // namespace orv
