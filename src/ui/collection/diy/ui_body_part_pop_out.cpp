/*
 * Lays the window out once and keeps pointers to its title, picture and story, which each opening
 * fills from the given part's record.
 */
#include "ui/collection/diy/ui_body_part_pop_out.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/framework/theme/theme.h"

namespace orv {

void UIBodyPart_PopOut::Build(Node& root) {
  // The frame hands back its close button and title through these pointers, so OpenWindow can't
  // run before Build.
  bg = &theme::Frame(root, "BG",
                     {.tone = Tone::Sky, .size = {880, 0}, .close = &closeBtn, .titleText = &TitleTxt});
  Node& stage = theme::Wide(theme::Card(*bg, "Stage", Tone::Sky), 440);
  theme::Rays(stage, "Rays", 430, theme::ColorOf(Tone::Sky));
  theme::Sparkles(stage, "Sparkles", {560, 340});
  iconImg = &theme::Icon(stage, "Icon", "", 320);
  theme::Bob(iconImg->GetNode());
  Node& note = theme::AsColumn(theme::Wide(theme::Card(*bg, "Note")), {.padding = {100, 36, 100, 44}});
  storyTxt = &theme::Paragraph(note, "Story");
}

void UIBodyPart_PopOut::OpenWindow(const AssembleInfo& part) {
  PopOutWindow::OpenWindow();
  // Name and story go through ToLocal at each opening; no localized text is stored.
  TitleTxt->text = AllExtension::ToLocal(part.name);
  iconImg->sprite = diy::PartIcon(part);
  storyTxt->text = AllExtension::ToLocal(part.story);
}

}  // namespace orv
