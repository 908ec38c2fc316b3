/*
 * Plays a visitor's event from the camera's approach to the reward. SetPara looks the event up,
 * OpenWindow starts the ShowPanel routine, and a click goes through ClickBtn to ProceedChoice,
 * which takes the choice, closes the window and grants the outcome after a progress bar. Two
 * members outlive the close: followUp_, the opener's callback, and earned_, the pending reward.
 * Each is emptied as it is used, so neither is spent twice.
 */
#include "ui/activity/random_event/ui_random_event.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "engine/widgets/occluder.h"
#include "state/game_data.h"
#include "state/rules/held_rewards.h"
#include "state/save_load_manager.h"
#include "ui/activity/random_event/ui_random_event_btn_pack.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr float kZoomSeconds = 0.7f;  // the camera closes in on the visitor first
constexpr float kFadeSeconds = 0.3f;
constexpr float kProgressSeconds = 2.5f;

}  // namespace

void UIRandomEvent::Build(Node& root) {
  theme::Veil(root, theme::Shade::Clear);
  blurBG = &theme::Veil(root, theme::Shade::Clear);
  blurBG->Add<Occluder>();
  theme::Cover(*blurBG, "BlurredPark", "Events/backdrop", Insets::All(-4)).fit = Image::Fit::Cover;
  Node& bg = theme::Frame(root, "BG",
                          {.tone = Tone::Mint, .close = &closeBtn, .titleText = &titleTxt, .veiled = false});
  bgCanvasGroup = &bg.Add<Group>();
  picture_ = &theme::Picture(bg, "Picture", "", {824, 440});
  contentTxt = &theme::TextBox(bg, "Content", "", Style::Number, {800, 190}, Align::Start);
  // One tone for each entry of btnPacks, so the two arrays must keep the same length.
  constexpr std::array kTones{Tone::Orange, Tone::Sky};
  for (int i = 0; i < std::ssize(btnPacks); ++i) {
    Node& card = theme::Wide(theme::Card(bg, Format("Choice{0}", i + 1), kTones[i]));
    btnPacks[i] = &card.Add<UIRandomEvent_BtnPack>(kTones[i]);
    btnPacks[i]->clickAct = [this, i] { ClickBtn(i); };
  }
}

// The first callback adds a pending reward to the data being saved, and the second grants it and
// reports whether there was one. Both rely on earned_ being empty outside that interval.
void UIRandomEvent::Init() {
  WindowBase::Init();
  // The cost is taken when the choice is made, and the outcome granted after the progress bar.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld =
                                             [this](SavedData& saved) {
                                               if (earned_)
                                                 HeldRewards::Hold(saved,
                                                                   RandomEvent::AsBundle(earned_->reward));
                                             },
                                         .finish = [this] { return GrantReward(); }});
}

void UIRandomEvent::SetPara(const OpenWindowArgs& data) {
  info = DBase::allRandomEvents().Find(data.para1);
  // info stays null here, and OpenWindow then goes straight to the follow-up.
  if (!info) LogCheck("随机事件表中没有id为{0}的事件", data.para1);
}

void UIRandomEvent::OpenWindow() {
  // An event that this one replaces is over.
  RunFollowUp();
  // Taken only after the previous follow-up has run, as overwriting it first would lose that call.
  followUp_ = closeAct;
  if (!info) return RunFollowUp();
  WindowBase::OpenWindow();
  if (!IsOpen()) return RunFollowUp();
  // A ShowPanel from an earlier opening may still be waiting, and would otherwise resume beside
  // the new one.
  StopAllRoutines();
  StartRoutine(ShowPanel());
}

void UIRandomEvent::CloseWindow() {
  WindowBase::CloseWindow();
  RunFollowUp();
}

void UIRandomEvent::RunFollowUp() {
  // The member is cleared before the call, so an action that opens or closes this window again
  // cannot run itself a second time.
  if (const Action action = std::exchange(followUp_, nullptr)) action();
}

Routine UIRandomEvent::ShowPanel() {
  blurBG->SetActive(false);
  tween::Kill(*bgCanvasGroup);
  bgCanvasGroup->alpha = 0;
  // The cards still carry the previous event's texts during the zoom, so they are both invisible
  // and closed to clicks. No further wait follows the one below, so the new texts are in place
  // before a click can arrive.
  bgCanvasGroup->interactable = false;
  co_await Seconds(kZoomSeconds);
  blurBG->SetActive(true);
  bgCanvasGroup->interactable = true;
  tween::Fade(*bgCanvasGroup, 1, kFadeSeconds);
  gd->AddOrDeleteAnEvent(info->id, false);
  titleTxt->text = AllExtension::ToLocal(info->title);
  contentTxt->text = AllExtension::ToLocal(info->content);
  picture_->SetSprite(Format("Events/event_{0}", info->id));
  for (int i = 0; i < std::ssize(btnPacks); ++i) btnPacks[i]->ShowPanel(RandomEvent::ChoiceOf(*info, i));
}

void UIRandomEvent::ClickBtn(int index) {
  const RandomEvent::Choice choice = RandomEvent::ChoiceOf(*info, index);
  if (const std::string refusal = RandomEvent::Refusal(choice); !refusal.empty()) {
    // A refused choice leaves the window open, and the player can pick the other one.
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(refusal));
  }
  ProceedChoice(choice, btnPacks[index]->GetNode().WorldPosition());
}

void UIRandomEvent::ProceedChoice(const RandomEvent::Choice& choice, Vec2 from) {
  const RandomEvent::Outcome outcome = RandomEvent::Take(choice);
  earned_ = {outcome.reward, from};
  // The follow-up moves into the result dialog before CloseWindow, which would otherwise run it at
  // once, ahead of the progress bar and the result.
  const DialogArgs result{AllExtension::ToLocal(outcome.text), std::exchange(followUp_, nullptr)};
  CloseWindow();
  const Action showResult = WhileAlive(*this, [this, result] {
    SendEvent(EventCode::ShowWarningContent, result);
    GrantReward();
  });
  SendEvent(EventCode::ShowReadProgressContent,
            {AllExtension::ToLocal(choice.progressHint), kProgressSeconds, showResult});
}

bool UIRandomEvent::GrantReward() {
  // Both the progress bar's callback and the save hook can end up here; whichever comes first
  // takes the reward, and the other finds nothing and gets false.
  const std::optional<Earned> earned = std::exchange(earned_, std::nullopt);
  if (earned) RandomEvent::Grant(earned->reward, earned->from);
  return earned.has_value();
}

}  // namespace orv
