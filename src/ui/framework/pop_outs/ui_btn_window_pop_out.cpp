/*
 * Shows a message over two buttons whose labels and actions come from the caller. OpenWindow
 * stores the actions, and a click hands the stored one to RunOnce, which uses it up.
 */
#include "ui/framework/pop_outs/ui_btn_window_pop_out.h"

#include "core/audio/play_sam.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

void RunOnce(Action& pending) {
  // The slot is emptied before the action runs, so an action that stores a new one there does not
  // have it wiped. A second click finds it empty and just plays the sound.
  if (const Action action = std::exchange(pending, nullptr)) action();
  FunctionScript::PlaySAM(UISound::kClose);
}

}  // namespace

void UIBtnWindow_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG", {.title = "提示", .tone = Tone::Orange, .close = &closeBtn});
  mainContent = &theme::Paragraph(*bg, "Content", "", Style::Number);
  Node& buttons = theme::Row(*bg, "Buttons");
  btnContent1 = theme::Button(buttons, "Btn1", "", [this] { OnClickBtn1(); }).label;
  btnContent2 = theme::Button(buttons, "Btn2", "", [this] { OnClickBtn2(); }, {.tone = Tone::Orange}).label;
}

void UIBtnWindow_PopOut::OpenWindow(const ButtonPack_PopOutWindowArgs& args) {
  PopOutWindow::OpenWindow();
  // The label decides for both: an action passed with an empty label is ignored. If the kept
  // action has been used up by a click, the button shows its old label and runs nothing.
  if (!args.btnStr1.empty()) {
    btnContent1->text = args.btnStr1;
    btnAct1 = args.btnAct1;
  }
  if (!args.btnStr2.empty()) {
    btnContent2->text = args.btnStr2;
    btnAct2 = args.btnAct2;
  }
  mainContent->text = args.normalText;
}

void UIBtnWindow_PopOut::OnClickBtn1() {
  RunOnce(btnAct1);
}

void UIBtnWindow_PopOut::OnClickBtn2() {
  RunOnce(btnAct2);
}

}  // namespace orv
