/*
 * Builds a card of fixed texts, one icon and three paragraphs, and plays a sound once the base
 * class has handled the opening.
 */
#include "ui/activity/travel/ui_trait_info_pop_out.h"

#include "core/audio/play_sam.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void UITraitInfo_PopOut::Build(Node& root) {
  // Takes the address of closeBtn so that the frame can fill in the button it creates.
  bg = &theme::Frame(root, "BG", {.title = "旅行特质", .tone = Tone::Sky, .close = &closeBtn});
  theme::Icon(*bg, "Traveller", "Icons/OHManType/travel", 200);
  traitTitleTxt = &theme::Paragraph(*bg, "TraitTitle", "天生的旅行家", Style::Heading);
  traitDesTxt = &theme::Paragraph(*bg, "TraitDes", "背上小包就出发，走到哪里都能交到朋友");
  traiDesTxt_Max = &theme::Paragraph(*bg, "TraitDesMax", "每次回家都会带上礼物", Style::Accent);
}

void UITraitInfo_PopOut::OpenWindow() {
  PopOutWindow::OpenWindow();
  FunctionScript::PlaySAM(UISound::kClose);
}

}  // namespace orv
