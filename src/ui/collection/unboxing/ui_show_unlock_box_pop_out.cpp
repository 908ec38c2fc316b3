/*
 * Presents a newly unlocked series with its box, title and row of toys. Build makes the parts
 * once, OpenWindow fills in the series and takes the animated parts back to their starting state,
 * and Reveal brings them in one by one. The close button stays off until the end of Reveal, so an
 * early tap cannot dismiss the window.
 */
#include "ui/collection/unboxing/ui_show_unlock_box_pop_out.h"

#include "core/audio/play_sam.h"
#include "engine/motion/tween.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/collection/unboxing/toy_line_up.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kUnlockSound = 55;

}  // namespace

void UIShowUnlockBox_PopOut::Build(Node& root) {
  stage::Darkness(root);
  Node& centre = root.AddChild("Centre").At(0, 190);
  theme::Rays(centre, "Rays", 2300, theme::ColorOf(Tone::Lilac)).color.a = 0.7f;
  stage::Light(centre, "Glow", "UI/glow", 1400).color = theme::ColorOf(Tone::Orange);
  mhBoxImg = &theme::Picture(centre, "BoxImg", "", {468, 576});
  theme::Bob(mhBoxImg->GetNode(), 14);
  theme::Sway(mhBoxImg->GetNode(), 3, 3);
  theme::Sparkles(centre, "Sparkles", {960, 900});
  theme::Confetti(centre, "Confetti");
  titleImg = &theme::Localized(theme::Picture(root, "TitleImg", "Unboxing/unlock_title"));
  titleImg->GetNode().At(0, 680);
  seriesTitle_ = &theme::Picture(root, "Series", "", {638, 176});
  seriesTitle_->GetNode().At(0, -230);
  // Stretching x by 4 turns the 420 glow into a band about 1680 wide, to suit a row of toys.
  theme::Glow(root, "ToyGlow", 420, theme::ColorOf(Tone::Lilac)).GetNode().At(0, -500).scale.x = 4;
  toys_ = &root.AddChild("Toys").At(0, -590).Scaled(1.24f).Add<ToyLineUp>();
  theme::Label(root, "Note", "新朋友已经住进盲盒贩卖机啦", Style::Light).GetNode().At(0, -680);
  hintTxt = &stage::ContinueHint(root);
  closeBtn = &stage::TapAnywhere(root);
}

void UIShowUnlockBox_PopOut::OpenWindow(const int& series) {
  PopOutWindow::OpenWindow();
  FunctionScript::PlaySAM(kUnlockSound);
  mhBoxImg->sprite = stage::SeriesBox(series);
  mhBoxImg->GetNode().Scaled(0.5f);
  seriesTitle_->sprite = stage::SeriesTitle(series);
  toys_->Show(series);
  // The list's type is spelled out because an Image pointer and a Text pointer would not agree on
  // one by themselves.
  for (Graphic* late : std::initializer_list<Graphic*>{titleImg, hintTxt}) {
    // A fade left from the last opening would raise the alpha again after it is cleared.
    tween::Kill(*late);
    late->color.a = 0;
  }
  closeBtn->interactable = false;
  // An older Reveal still waiting would switch the close button on too early.
  StopAllRoutines();
  StartRoutine(Reveal());
}

// The box springs up from half size at once, the title starts to fade in at 0.3 s and the hint at
// 0.6 s. Closing is allowed from 0.6 s, while the hint is still fading in.
Routine UIShowUnlockBox_PopOut::Reveal() {
  tween::Scale(mhBoxImg->GetNode(), 1, 0.4f).SetEase(Ease::OutBack);
  stage::Burst(GetNode(), mhBoxImg->GetNode());
  co_await Seconds(0.3f);
  tween::Fade(*titleImg, 1, 0.5f);
  co_await Seconds(0.3f);
  tween::Fade(*hintTxt, 1, 0.5f);
  closeBtn->interactable = true;
}

}  // namespace orv
