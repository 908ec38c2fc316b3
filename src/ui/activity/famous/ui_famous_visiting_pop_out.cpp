/*
 * Lets the player receive a visiting guest or send them away. Opening fixes the guest and whether
 * this is the free first one, which decides the button's look and whether a video comes before
 * Receive. Both answers tell the guest's house first and then close the window, and closing sets
 * up the next visit.
 */
#include "ui/activity/famous/ui_famous_visiting_pop_out.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/format.h"
#include "state/game_manager.h"
#include "state/rules/schedule.h"
#include "state/rules/screen_buttons.h"
#include "ui/framework/theme/theme.h"
#include "world/buildings/visitor_houses.h"
#include "world/world_manager.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

AnalyticsProps AdSource() {
  return {{UserAnalyticsSystem::Property_reason, "名人接待"}};
}

// The two beams lean towards each other and get different periods, 3.4 and 4.2, so their sweeps
// drift out of step.
void AddSpotlight(Node& stage, float x, float lean, float period) {
  theme::Sway(theme::Prop(stage, "Spotlight", "FamousHall/beam", {x, 290}).GetNode().Rotated(lean), 4,
              period);
}

}  // namespace

void UIFamousVisiting_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG", {.title = "名人到访", .tone = Tone::Lilac});
  Node& stage = theme::Picture(*bg, "Stage", "FamousHall/stage").GetNode();
  AddSpotlight(stage, -170, 20, 3.4f);
  AddSpotlight(stage, 170, -20, 4.2f);
  profile_.BuildFigure(stage, {0, -196});
  theme::Picture(stage, "Curtains", "FamousHall/curtains");

  profile_.nameTxt = &theme::Line(*bg, "Name", "", Style::Gold, 800);
  Node& ability = theme::Wide(theme::Card(*bg, "Ability", Tone::Butter), 108);
  profile_.funcTxt = &theme::Line(ability, "Text", "", Style::Number, 770);
  profile_.funcTxt->GetNode().At(0, 4);
  profile_.storyTxt = &theme::Paragraph(*bg, "Story", "", Style::Body, Align::Start);
  theme::Separator(*bg);

  Node& answers = theme::Row(*bg, "Answers");
  theme::Button(answers, "LetItGoBtn", "下次再见", [this] { OnClickLetItGo(); }, {.tone = Tone::Coral});
  receptBtn_ =
      &theme::AdButton(answers, "ReceptBtn", "", [this] { OnClickRecept(); }, {420, theme::kButton.y});
  Node& count = theme::Row(*bg, "Count");
  // The daily total is written once here; the running number beside it changes with each opening.
  theme::Label(count, "Total", {}, Style::Small).text =
      Format(ToLocal("每天共有{0}个名人来访"), DBase::SValue().maxFamousPerDay);
  currentTimesTxt = &theme::Label(count, "Current", "", Style::Small);
}

void UIFamousVisiting_PopOut::OpenWindow(const int& famousID) {
  PopOutWindow::OpenWindow();
  ohmanIndex = famousID;
  // Free as long as no guest has been received yet. The value is kept for the click, so the offer
  // matches the button that was shown.
  isfirstFamous = Game().baseInfo.lootedFamousOhMan.empty();
  profile_.Show(famousID);
  receptBtn_->label->text = ToLocal(isfirstFamous ? "本次免费" : "永久获得");
  receptBtn_->icon->SetSprite(isfirstFamous ? "UI/icon_gift" : "UI/video");
  receptBtn_->SetTone(isfirstFamous ? Tone::Leaf : Tone::Sky);
  // Counted only when the button stands for a video, not for the free guest.
  if (!isfirstFamous) UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_show_button, AdSource());
  currentTimesTxt->text = Format(ToLocal("当前为第{0}个"), Game().dailyNums.famousVisitingTime);
  GameManager::Instance().CamUnlock();
  HideScreenButton(OnScreenDynamicBtn::Train);
}

void UIFamousVisiting_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  // Runs for either answer, so the chain of visits goes on even when a guest is turned away.
  Schedule::NextFamousVisit();
}

void UIFamousVisiting_PopOut::OnClickRecept() {
  if (isfirstFamous) return Receive(ohmanIndex);
  // The ID is copied, because ohmanIndex may belong to another guest by the time the reward comes.
  // WhileAlive covers the case that the window itself is gone by then.
  GameManager::Instance().WatchAD(WhileAlive(*this, [this, id = ohmanIndex] { Receive(id); }), AdSource());
}

void UIFamousVisiting_PopOut::Receive(int famousID) {
  // Granted before the check below, so a watched video pays out even if the window has closed.
  Game().GetFamousMan(famousID);
  // A video's reward can come after the guest was let go.
  if (!IsOpen()) return;
  Park().GetFamousHouse().OhManAccept();
  CloseWindow();
}

void UIFamousVisiting_PopOut::OnClickLetItGo() {
  Park().GetFamousHouse().OhmanDisappear();
  CloseWindow();
}

}  // namespace orv
