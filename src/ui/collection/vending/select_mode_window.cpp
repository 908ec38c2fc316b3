/*
 * Builds and drives a panel with one card for the ordinary draw and three for limited series, each
 * with an on/off toggle picture. OnAttach builds the cards and Init wires and prices them, so Init
 * must come second. A tap on a pack travels from its button through OnClickToggle and
 * onClickPackAct to OnClickPack, which moves the mark. ShowPanel registers the countdown under a
 * key and CloseWindow removes it under the same key.
 */
#include "ui/collection/vending/select_mode_window.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/game_manager.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using Pack = UIVendorMachine_SelectModeWindow::MHSeriesPack;

constexpr int kToggleSound = 29;
constexpr int kLimitedPacks = 3;

AnalyticsProps RefreshOffer() {
  return {{UserAnalyticsSystem::Property_reason, "立即刷新限量款"}};
}

}  // namespace

void Pack::Init() {
  // The handler keeps this pack's address, so the pack must stay where it is from now on. Adding
  // to limitedPacks after Init could move the packs and leave the handlers pointing at freed
  // memory.
  chosenToggleImg->GetNode().Get<Button>()->onClick.Add([this] { OnClickToggle(); });
}

void Pack::OnClickToggle() {
  // The pack passes itself, so one window method can serve all the packs. With no action set the
  // tap still sounds.
  if (onClickPackAct) onClickPackAct(this);
  FunctionScript::PlaySAM(kToggleSound);
}

void Pack::UpdatePanel(int series) {
  seriesID = series;
  iconImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHSeriesIcon,
                                                DBase::allMHStories()[series].pictitlename);
}

void Pack::ChangeToggleImg(const Sprite* picture) const {
  chosenToggleImg->sprite = picture;
}

void UIVendorMachine_SelectModeWindow::OnAttach() {
  ToggleSprites = {RequireSprite("UI/toggle_off"), RequireSprite("UI/toggle_on")};
  Button* close = nullptr;
  Node& frame = theme::Frame(GetNode(), "BG", {.title = "抽取模式", .tone = Tone::Lilac, .close = &close});
  close->onClick.Add([this] { CloseWindow(); });

  Node& normal = theme::AsRow(theme::Wide(theme::Card(frame, "Normal", Tone::Mint)));
  theme::Picture(normal, "Boxes", "UI/box_fan", {220, 140});
  theme::Label(normal, "Name", "全部系列", Style::Heading);
  normCost = theme::Amount(normal, "Cost", ItemType::MHTicket).text;
  normalToggle = theme::IconButton(
                     normal, "Toggle", "UI/toggle_on", [this] { OnClickNormalToggle(); }, 84)
                     .face;

  theme::Section(frame, "Limited", "限定系列");
  Node& packs = theme::Row(frame, "Packs");
  for (int i = 0; i < kLimitedPacks; ++i) {
    Node& card = theme::AsColumn(theme::Card(packs, Format("Pack{0}", i), Tone::Lilac, {250, 0}));
    // The toggle gets no action here, because Pack::Init adds the click handler once the vector
    // has its final size.
    limitedPacks.push_back(
        {.parentGO = &card,
         .iconImg = &theme::Icon(card, "Icon", "UI/question", 150),
         .chosenToggleImg = theme::IconButton(card, "Toggle", "UI/toggle_off", nullptr, 84).face});
  }
  limitCost = theme::Amount(frame, "LimitCost", ItemType::MHTicket).text;
  timerHint = &theme::Label(frame, "TimerHint", "", Style::Small);
  theme::AdButton(frame, "RefreshBtn", "立即刷新", [this] { OnClickAdRefresh(); });
}

void UIVendorMachine_SelectModeWindow::Init() {
  // Taken by reference, since Init stores the address of the pack; a copy would be gone by the
  // first tap.
  for (MHSeriesPack& pack : limitedPacks) {
    pack.onClickPackAct = [this](MHSeriesPack* clicked) { OnClickPack(clicked); };
    pack.Init();
  }
  normCost->text = Format("×{0}", DBase::SValue().singleDrawTicketCost);
  limitCost->text = Format("×{0}", DBase::SValue().tripleDrawTicketCost);
  GetNode().SetActive(false);
}

void UIVendorMachine_SelectModeWindow::ShowPanel(int drawMode) {
  // Must run before chosenPack is cleared: it needs the old pointer to switch off the mark left
  // from the last showing.
  OnClickNormalToggle();
  chosenPack = nullptr;
  GetNode().SetActive(true);
  GameManager::Instance().countSystem->RegisterUpdateAction([this](DateTime now) { ShowTimer(now); },
                                                            Const::TUpdate_RefreshDailyLimit, this);
  MHSeriesPack* wanted = nullptr;
  for (MHSeriesPack& pack : limitedPacks) {
    // When no pack matches, wanted stays null and OnClickPack below settles on the ordinary draw.
    if (pack.seriesID == drawMode) wanted = &pack;
  }
  OnClickPack(wanted);
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_show_button, RefreshOffer());
}

void UIVendorMachine_SelectModeWindow::CloseWindow() {
  GameManager::Instance().countSystem->UnRegisterUpdateAct(Const::TUpdate_RefreshDailyLimit);
  GetNode().SetActive(false);
}

void UIVendorMachine_SelectModeWindow::OnClickPack(MHSeriesPack* pack) {
  // Takes the mark off the previous pack and puts it on the ordinary draw, which is all that a
  // null pack needs. For a real pack the last line then switches the ordinary toggle off again, so
  // one mark remains.
  OnClickNormalToggle();
  if (!pack) return;
  chosenPack = pack;
  pack->ChangeToggleImg(ToggleSprites[1]);
  normalToggle->sprite = ToggleSprites[0];
}

void UIVendorMachine_SelectModeWindow::OnClickNormalToggle() {
  if (chosenPack) chosenPack->ChangeToggleImg(ToggleSprites[0]);
  normalToggle->sprite = ToggleSprites[1];
}

void UIVendorMachine_SelectModeWindow::OnClickAdRefresh() {
  GameManager::Instance().WatchAD(WhileAlive(*this, [this] { OnClickNormalToggle(); }), RefreshOffer());
}

void UIVendorMachine_SelectModeWindow::ShowTimer(DateTime now) {
  timerHint->text = FunctionScript::PrintTime(refreshTime - now, true, false) +
                    AllExtension::ToLocal("后刷新限定的盲盒系列");
  if (refreshTime <= now) OnClickPack(&limitedPacks.front());
}

}  // namespace orv
