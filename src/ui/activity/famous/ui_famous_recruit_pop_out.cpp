/*
 * Shows one guest's details with a staged entrance and runs the caller's action once the window
 * closes. Build hands the same nodes to the profile, which fills them, and to the animation, which
 * moves and fades them. Opening fills the texts first and then starts the animation.
 */
#include "ui/activity/famous/ui_famous_recruit_pop_out.h"

#include "ui/framework/theme/theme.h"

namespace orv {

void UIAnim_FamousPopOut::StartAnim() {
  constexpr float kDrop = 300;
  // Tweens and the routine of an earlier opening must stop, or they would keep changing the parts
  // reset here and could unlock the button too soon.
  for (Tween& running : tweenList) running.Kill();
  tweenList.clear();
  for (Group* part : {nameTxt, title, powerTxt, storyTxt, hintTxt}) part->alpha = 0;
  rayLight->color.a = 0;
  title->GetNode().position.y = titleOriginalY + kDrop;
  centerParTrans->Scaled(0);
  closeBtn->interactable = false;
  StopAllRoutines();
  StartRoutine(Enter());
}

Routine UIAnim_FamousPopOut::Enter() {
  tweenList.push_back(tween::Fade(*title, 1, 0.4f));
  tweenList.push_back(tween::MoveY(title->GetNode(), titleOriginalY, 0.4f));
  tweenList.push_back(tween::Scale(*centerParTrans, 1, 0.5f).SetEase(Ease::OutBack));
  tweenList.push_back(tween::Fade(*rayLight, 1, 1));
  const std::array lines{nameTxt, powerTxt, storyTxt, hintTxt};
  for (Group* line : lines) {
    co_await Seconds(0.2f);
    tweenList.push_back(tween::Fade(*line, 1, 0.5f));
    // With 0.2 seconds before each line, the story begins at 0.6 and a tap can close the window
    // from then on, before the hint begins at 0.8.
    if (line == storyTxt) closeBtn->interactable = true;
  }
}

void UIFamousRecruit_PopOut::Build(Node& root) {
  theme::Backdrop(root, Tone::Stone);
  auto& anim = root.Add<UIAnim_FamousPopOut>();
  uiAnim = &anim;
  anim.rayLight = &theme::Rays(root, "RayLight", 1400);
  anim.rayLight->GetNode().At(0, 250);
  anim.title = &theme::Holder(theme::Ribbon(root, "Title", "乐园贵宾", Tone::Coral)).Add<Group>();
  anim.centerParTrans = &root.AddChild("Center").At(0, 40);
  profile_.BuildFigure(*anim.centerParTrans, {0, 0}).Scaled(1.3f);

  profile_.nameTxt = &theme::Line(root, "Name", "", Style::Display, 900);
  anim.nameTxt = &profile_.nameTxt->GetNode().At(0, -190).Add<Group>();
  Node& ability = theme::Card(root, "Ability", Tone::Butter, {900, 116}).At(0, -330);
  profile_.funcTxt = &theme::Line(ability, "Text", "", Style::Number, 840);
  profile_.funcTxt->GetNode().At(0, 4);
  anim.powerTxt = &ability.Add<Group>();
  Node& story = theme::Board(root, "Story", {900, 270}).At(0, -546);
  profile_.storyTxt = &theme::TextBox(story, "Text", "", Style::Body, {800, 210}, Align::Start);
  anim.storyTxt = &story.Add<Group>();
  Node& hint = theme::Label(root, "Hint", "点击任意处关闭", Style::Light).GetNode().At(0, -780);
  theme::Pulse(hint);
  anim.hintTxt = &hint.Add<Group>();
  // One invisible button over the whole window serves both: the window closes by it, and the
  // animation locks it during the entrance.
  anim.closeBtn = closeBtn = &root.AddChild("CloseBtn").Stretch().Add<Button>();
}

void UIFamousRecruit_PopOut::OpenWindow(const IDAndActArgs& args) {
  PopOutWindow::OpenWindow();
  finishAct = args.finalAct;
  profile_.Show(args.type);
  uiAnim->StartAnim();
}

void UIFamousRecruit_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  // The member is emptied before the call, so the action runs once and may itself open this window
  // with a new one.
  if (const Action action = std::exchange(finishAct, nullptr)) action();
}

}  // namespace orv
