/*
 * Shows a help entry on a sheet of paper, with the entry's type as the title and its content as
 * the body. Both are translated at opening, so the fields hold keys for ToLocal and not finished
 * text.
 */
#include "ui/framework/pop_outs/ui_help_pop_out.h"

#include "core/audio/play_sam.h"
#include "core/config/records.h"
#include "core/helpers/text_helpers.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void UIHelp_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG",
                     {.tone = Tone::Sky, .close = &closeBtn, .titleText = &title, .crest = "UI/guide_peek"});
  Node& paper =
      theme::AsColumn(theme::Wide(theme::Surface(*bg, "Paper", "UI/paper")), {.padding = {52, 60, 48, 72}});
  mainContent = &theme::Paragraph(paper, "Content", "", Style::Body, Align::Start);
  theme::Button(*bg, "ConfirmBtn", "知道了", [this] { CloseWindow(); });
}

void UIHelp_PopOut::OpenWindow(const HelpInfo& help) {
  // openS keeps its default of zero here, so the base call adds no second sound.
  FunctionScript::PlaySAM(UISound::kHelp);
  PopOutWindow::OpenWindow();
  mainContent->text = AllExtension::ToLocal(help.content);
  title->text = AllExtension::ToLocal(help.type);
}

}  // namespace orv
