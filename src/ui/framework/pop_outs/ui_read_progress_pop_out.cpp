/*
 * Fills a bar from empty to full over the time given, then runs the caller's action, plays a sound
 * and closes.
 */
#include "ui/framework/pop_outs/ui_read_progress_pop_out.h"

#include "core/audio/play_sam.h"
#include "engine/motion/tween.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kStartSound = 18;
constexpr int kFullSound = 19;

}  // namespace

void UIReadProgress_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG", {.size = {860, 0}});
  theme::Sway(theme::Icon(*bg, "Clock", "UI/clock", 140).GetNode(), 12, 0.7f);
  title = &theme::Paragraph(*bg, "Title", "", Style::Heading);
  fillImg = theme::Bar(*bg, "Bar", {680, 60}).fill;
}

void UIReadProgress_PopOut::OpenWindow(const ReadProgressPopOutArgs& args) {
  // A bar still filling finishes first, so that its action is not lost.
  tween::Kill(*fillImg, true);
  // This has to follow the Kill, because completing the old tween runs its CloseWindow, which
  // would otherwise shut the window just opened.
  PopOutWindow::OpenWindow();
  title->text = args.title;
  fillImg->fillAmount = 0;
  FunctionScript::PlaySAM(kStartSound);
  // The action is copied into the callback, since args does not outlive this call.
  tween::FillAmount(*fillImg, 1, args.time).OnComplete([this, finishAct = args.finishAct] {
    if (finishAct) finishAct();
    FunctionScript::PlaySAM(kFullSound);
    CloseWindow();
  });
}

}  // namespace orv
