/*
 * Assembles the vending window and carries a draw from the tap to the toys. StartDraw checks the
 * tickets, keeps the new draw in draw_ and starts the machine, whose final action calls
 * FinishDraw; that settles the draw and sends the toys to a pop-out. A filled draw_ means a draw
 * is under way: it blocks further taps, tells the save hook what to undo, and is emptied by
 * SettleDraw. Build makes the widgets that Init and OpenWindow rely on, so it must run first.
 */
#include "ui/collection/vending/ui_vendor_machine.h"

#include "core/audio/play_sam.h"
#include "core/audio/sound.h"
#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "state/save_load_manager.h"
#include "state/saved_data.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/collection/vending/luck_injector.h"
#include "ui/collection/vending/select_mode_window.h"
#include "ui/collection/vending/single_vending_machine.h"
#include "ui/collection/vending/unlock_list_pack.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr int kDrawSound = 13;

}  // namespace

void UIVendorMachine::Build(Node& root) {
  BuildHall(root);
  machine = &root.AddChild("Machine").Add<SingleVendingMachine>();
  // Both buttons of the machine open the list of series.
  for (Button* button : {machine->listBtn, machine->selectModeBtn}) {
    button->onClick.Add([this] { OpenUnlockListPack(); });
  }
  // The injector works with the machine's own body light, so the machine has to exist by now.
  injector_ = &root.AddChild("Luck").At(0, -492).Add<LuckInjector>(*machine->mainBodyLight);
  BuildDrawButtons(root);
  theme::Sway(stage::Piece(root, "Guest", "Vending/guest").GetNode().At(-440, -942), 4, 1.7f);
  theme::Sway(stage::Piece(root, "Butler", "Vending/butler").GetNode().At(444, -942), 2, 2.6f);
  BuildHeader(root);
  unlockListWindow = &root.AddChild("UnlockList").Stretch().Hidden().Add<UIVendorMachine_UnlockListPack>();
  root.AddChild("SelectMode").Stretch().Hidden().Add<UIVendorMachine_SelectModeWindow>().Init();
}

void UIVendorMachine::BuildHall(Node& root) {
  Node& hall = theme::Backdrop(root, Tone::Lilac);
  Image& rays = theme::Icon(hall, "Rays", "UI/rays", 3400);
  rays.color.a = 0.3f;
  theme::Spin(rays.GetNode().At(0, 200), -4);
  theme::Sparkles(hall, "Sparkles", {1400, 2200});
  stage::Piece(hall, "Floor", "Vending/floor");
  for (const float side : {-1, 1})
    stage::Piece(hall, "Stock", "Vending/stock").GetNode().At(side * 625, -915);
}

void UIVendorMachine::BuildDrawButtons(Node& root) {
  constexpr Vec2 kSize{384, theme::kBigButton.y};
  drawBtn = &theme::PriceButton(root, "DrawBtn", "抽一次", ItemType::MHTicket, [this] { OnClickDraw(); },
                                {.tone = Tone::Leaf, .size = kSize});
  tripleDrawBtn =
      &theme::PriceButton(root, "TripleDrawBtn", "抽三次", ItemType::MHTicket,
                          [this] { OnClickDraw_Tripple(); }, {.tone = Tone::Butter, .size = kSize});
  // The machine scales these nodes itself, away during a draw and back after it. They must be
  // handed over before its first Reset or StartAnim, which use them without a null check.
  machine->drawBtnTrans = &drawBtn->GetNode().At(-202, -648);
  machine->tripleDrawBtnTrans = &tripleDrawBtn->GetNode().At(202, -648);
  drawBtnHighLight = &theme::Cover(drawBtn->GetNode(), "HighLight", "UI/highlight", Insets::All(-20));
  theme::Pulse(drawBtnHighLight->GetNode(), 0.03f);
}

void UIVendorMachine::BuildHeader(Node& root) {
  constexpr float kCounterWidth = 236;
  Node& topPack =
      root.AddChild("TopPack").Sized(0, theme::kPageHeader).Pin(anchor::Top, {0, -theme::TopInset()});
  AmountLabel& tickets = theme::Counter(topPack, "Tickets", ItemType::MHTicket, kCounterWidth);
  tickets.GetNode().At(-228, 0);
  normalTicketTxt = tickets.text;
  luckHeld_ = &theme::Counter(topPack, "LuckHeld", ItemType::OhPoint, kCounterWidth);
  luckHeld_->GetNode().At(258, 0);
  closeBtn = &theme::BackButton(root);
  helpBtn = &theme::HelpButton(root);
}

void UIVendorMachine::Init() {
  WindowBase::Init();
  // Registers two listeners, one to enable and one to disable. Events that name another window
  // type are ignored.
  for (const bool usable : {true, false}) {
    Listen(usable ? EventCode::EnableOtherBtns : EventCode::DisableOtherBtns,
           [this, usable](WindowType type) {
             if (type == windowType) SetButtonsUsable(usable, *machine->selectModeBtn);
           });
  }
  drawBtn->price->text->text = Format(" ×{0}", DBase::SValue().singleDrawTicketCost);
  tripleDrawBtn->price->text->text = Format(" ×{0}", DBase::SValue().tripleDrawTicketCost);
  // A game killed after such a save comes back as it was before the draw, whose tickets are taken only at the
  // end.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld =
                                             [this](SavedData& saved) {
                                               // Applies to the data handed in for saving; draw_
                                               // itself stays filled, so the draw on screen goes
                                               // on.
                                               if (draw_) Vending::Undo(*draw_, saved);
                                             },
                                         .finish = [this] { return !SettleDraw().empty(); }});
}

int UIVendorMachine::openS() const {
  return UISound::kOpen;
}

void UIVendorMachine::OpenWindow() {
  WindowBase::OpenWindow();
  machine->Reset();
  // The machine's Reset leaves this button alone, and a routine stopped in mid-draw has not
  // reached the step that enables it.
  machine->selectModeBtn->interactable = true;
  injector_->Reset();
  SetButtonsUsable(true, *helpBtn);
  UpdateTopP();
  machine->OpenWindow();
  unlockListWindow->GetNode().SetActive(false);
  // The reset has stopped the machine, which would never have delivered.
  if (draw_) FinishDraw();
}

void UIVendorMachine::CloseWindow() {
  WindowBase::CloseWindow();
  gd->progress.ChangeRedDotHint(WindowType::VendorMachine, false);
}

void UIVendorMachine::LateUpdate() {
  // Read afresh on each call, while the ticket count changes just where UpdateTopP is called: on
  // opening and after a draw.
  luckHeld_->Set(Game().OHPoint());
}

void UIVendorMachine::UpdateTopP() {
  normalTicketTxt->text = std::to_string(gd->baseInfo.MHTicket);
}

void UIVendorMachine::OpenUnlockListPack() {
  unlockListWindow->OpenWindow();
}

void UIVendorMachine::OnClickDraw() {
  StartDraw(DBase::SValue().singleDrawTicketCost, Vending::BeginSingleDraw);
}

void UIVendorMachine::OnClickDraw_Tripple() {
  StartDraw(DBase::SValue().tripleDrawTicketCost, Vending::BeginTripleDraw);
}

// `begin` makes the draw and may return nothing, in which case the tap ends without sound or
// animation. The cost is used here for the check alone; taking the tickets is left to the
// settling.
void UIVendorMachine::StartDraw(int cost, std::optional<Vending::Draw> (*begin)()) {
  drawBtnHighLight->GetNode().SetActive(false);
  // A second draw would overwrite the first before it was settled, and its toys would be lost.
  if (draw_) return;
  // Having exactly the cost is enough.
  if (gd->baseInfo.MHTicket < cost)
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMHTicket));
  draw_ = begin();
  if (!draw_) return;
  Sound::Instance().FadeMusic(false);
  FunctionScript::PlaySAM(kDrawSound);
  SetButtonsUsable(false, *helpBtn);
  machine->LoadBoxes(draw_->series);
  // Set for this draw before the animation starts, since StartCo calls whatever action it finds at
  // its end.
  machine->SetFinalAct([this] { FinishDraw(); });
  machine->StartAnim(draw_->isFull);
}

std::vector<int> UIVendorMachine::SettleDraw() {
  // Empties draw_ before the draw is completed, so a second call finds nothing and the toys are
  // not given twice. A save made during the completion also finds no draw to undo.
  const std::optional<Vending::Draw> draw = std::exchange(draw_, std::nullopt);
  return draw ? Vending::CompleteDraw(*draw) : std::vector<int>{};
}

void UIVendorMachine::FinishDraw() {
  // Reached from the machine's final action, or from OpenWindow when a draw was cut off. An empty
  // result means there was nothing to settle or no toys came of it.
  const std::vector<int> toys = SettleDraw();
  UpdateTopP();
  SetButtonsUsable(true, *helpBtn);
  // Without toys there is no pop-out, so the music that StartDraw faded is brought back here.
  if (toys.empty()) return Sound::Instance().FadeMusic(true);
  // One toy goes to the single pop-out and any larger number to the triple one. The progress
  // towards the next series is updated by the callback, not here, so that it can follow the flight
  // to the heart icon.
  SendEvent(toys.size() == 1 ? EventCode::ShowOpenBoxPopOut : EventCode::ShowOpenBoxPopOut_Tripple,
            {.boxIds = toys,
             .finishFlyingAct = WhileAlive(*this, [this] { machine->UpdateUnlockSeries(true); }),
             .flyingTarget = machine->heartIconTrans});
}

// `other` is the button that differs by caller: help around a draw, mode selection for the enable
// and disable events.
void UIVendorMachine::SetButtonsUsable(bool usable, Button& other) {
  drawBtn->interactable = tripleDrawBtn->interactable = closeBtn->interactable = other.interactable = usable;
}

}  // namespace orv
