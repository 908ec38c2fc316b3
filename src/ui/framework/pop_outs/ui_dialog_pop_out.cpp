/*
 * Plays a speech by the guide, typed out letter by letter over a veil. OpenWindow resets the stage
 * and starts TypeCo, which brings in the guide and the box after a short wait and starts the
 * typing. Update then watches for presses and passes them to FinishDialog, which completes the
 * typing or closes the window and runs finalAct.
 */
#include "ui/framework/pop_outs/ui_dialog_pop_out.h"

#include <algorithm>

#include "core/helpers/tween_effects.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "ui/framework/animation/animation_base.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

// A text of 40 characters takes two seconds.
constexpr int kCharactersPerSecond = 20;
constexpr float kUsualHeight = 36, kRaisedHeight = 300;

}  // namespace

void UIDialog_PopOut::Build(Node& root) {
  mask = theme::Veil(root).Get<Image>();
  // Low and to one side: what the guide talks about stands in the middle of the screen.
  Node& stage = root.AddChild("Stage").Sized(1080, 0).Pin(anchor::Bottom);
  stage_ = &stage;

  Node& guide =
      theme::Picture(stage, "Guide", "UI/guide", {405, 432}).GetNode().Pin(anchor::BottomLeft, {24, 250});
  theme::Sway(guide, 1.5f, 2.6f);

  Node& box = theme::Board(stage, "Box", {1010, 316}).Pin(anchor::Bottom);
  Node& sheet = theme::Card(box, "Sheet").Stretch({22, 22, 22, 30});
  Text& name = theme::Tag(box, "Name", "莓莓", Tone::Coral);
  theme::Holder(name).AnchorTo(anchor::TopLeft, {490, 0}).Scaled(1.4f);
  dialog = &theme::Paragraph(sheet, "Dialog", "", Style::Number, Align::Start);
  dialog->GetNode().Pin(anchor::Top, {0, -36}).StretchX(40, 40);
  more_ = &theme::Icon(box, "More", "UI/more", 70).GetNode().AnchorTo(anchor::BottomRight, {-70, 70});
  theme::Bob(*more_, 7, 0.8f);
  activeGO = {&guide, &box};
}

// The choice of finalAct has to come before the base call, which makes IsOpen true. Raise has to
// come after this method, since the height is set back to the usual one here.
void UIDialog_PopOut::OpenWindow(const DialogArgs& args) {
  // A text with no action of its own, an unlock say, must not lose what the tutorial is waiting for.
  if (args.finalAct || !IsOpen()) finalAct = args.finalAct;
  PopOutWindow::OpenWindow();
  stage_->position.y = theme::BottomInset() + kUsualHeight;
  for (Node* node : activeGO) node->SetActive(false);
  AnimationBase::Instance().StopTyping(*dialog, true);
  // An earlier speech may still be in its opening wait, and would go on to type its old text over
  // this one.
  StopAllRoutines();
  StartRoutine(TypeCo(args.dialogContent));
}

void UIDialog_PopOut::Raise() {
  stage_->position.y = theme::BottomInset() + kRaisedHeight;
}

// The content is taken by value because the routine goes on after OpenWindow has returned and the
// event's argument may be gone.
Routine UIDialog_PopOut::TypeCo(std::string content) {
  AllExtension::Fade(*mask, 0, 0.5f, 0.5f);
  co_await Seconds(0.4f);
  for (Node* node : activeGO) {
    node->SetActive(true);
    SpringIn(*node);
  }
  more_->SetActive(false);
  AnimationBase::Instance().TypeString(*dialog, content, kCharactersPerSecond);
}

void UIDialog_PopOut::Update() {
  more_->SetActive(IsFinishTyping());
  // A window in front of the dialogue keeps its own taps.
  const auto reachesDialog = [this](const Pointer& pointer) {
    // A press that hits no UI at all counts as an answer too. Two fingers landing in the same
    // frame still advance the dialogue by one step.
    const Node* hit = HitUi(pointer.position);
    return pointer.began && (!hit || hit->IsWithin(GetNode()));
  };
  if (std::ranges::any_of(TheInput().Pointers(), reachesDialog)) FinishDialog();
}

void UIDialog_PopOut::FinishDialog() {
  if (!IsFinishTyping()) return CompleteTypingDialog();
  CloseWindow();
  // The action runs after the window has closed and finalAct has been emptied, so it can open the
  // next speech with an action of its own.
  if (const Action action = std::exchange(finalAct, nullptr)) action();
}

bool UIDialog_PopOut::IsFinishTyping() const {
  return AnimationBase::Instance().IsFinishedTyping(*dialog);
}

void UIDialog_PopOut::CompleteTypingDialog() {
  AnimationBase::Instance().InstanceFinishTyping(*dialog);
}

}  // namespace orv
