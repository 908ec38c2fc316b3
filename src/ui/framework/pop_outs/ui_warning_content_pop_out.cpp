/*
 * Shows a message with a confirm button, and holds an optional action until the window is closed.
 * Both the confirm button and the frame's close button lead to CloseWindow, so the action does not
 * depend on which one is pressed.
 */
#include "ui/framework/pop_outs/ui_warning_content_pop_out.h"

#include "core/audio/play_sam.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

// The message comes translated.
bool IsRefusal(const std::string& text) {
  using AllExtension::ToLocal;
  // The first phrase may stand anywhere in the message, while the others have to be the whole of
  // it.
  return text.find(ToLocal("数量不足")) != text.npos || text == ToLocal(Const::NotEnoughMoney) ||
         text == ToLocal(Const::NotEnoughStar) || text == ToLocal(Const::NotEnoughWrench) ||
         text == ToLocal(Const::NotEnoughMHTicket);
}

}  // namespace

void UIWarningContent_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG",
                     {.title = "提示",
                      .tone = Tone::Orange,
                      .size = {860, 0},
                      .close = &closeBtn,
                      .crest = "UI/guide_peek"});
  Node& note = theme::AsColumn(theme::Wide(theme::Card(*bg, "Note")), {.padding = {36, 60, 36, 68}});
  mainContent = &theme::Paragraph(note, "Content", "", Style::Number);
  theme::Button(*bg, "ConfirmBtn", "确定", [this] { CloseWindow(); });
}

void UIWarningContent_PopOut::OpenWindow(const WarningArgs& args) {
  PopOutWindow::OpenWindow();
  mainContent->text = theme::WithPictures(args.dialogContent);
  finalAct = args.finalAct;
  // The test uses the text as it came, not the one WithPictures returned, which may no longer
  // equal the constants.
  if (!args.isDialog && IsRefusal(args.dialogContent)) FunctionScript::PlaySAM(UISound::kRefusal);
}

void UIWarningContent_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  // The action is taken out first and runs with the window closed, so it may open this pop-out
  // again with a new action.
  if (const Action action = std::exchange(finalAct, nullptr)) action();
}

}  // namespace orv
