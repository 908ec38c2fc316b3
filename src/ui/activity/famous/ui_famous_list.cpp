/*
 * Builds a scrolling wall of portraits, three to a row, and fills it anew at each opening, so
 * guests received in the meantime appear with their names. Build must come first, as it ties the
 * cell pool to the scroll area's content.
 */
#include "ui/activity/famous/ui_famous_list.h"

#include "ui/framework/theme/theme.h"

namespace orv {

void UIFamousList::Build(Node& root) {
  constexpr int kColumns = 3;
  Node& bg = theme::Frame(
      root, "BG",
      {.title = "名人会馆", .tone = Tone::Lilac, .close = &closeBtn, .crest = "FamousHall/crest"});
  Node& wall = theme::Picture(bg, "Wall", "FamousHall/wall").GetNode();
  scrollRect = &theme::ScrollGrid(wall, "Portraits", kColumns, SingleFamousOhMan::kSize);
  scrollRect->GetNode().Stretch({12, 96, 12, 110});
  ohManList.Init(scrollRect->Content(), "SingleFamousOhMan");
  theme::Paragraph(bg, "Hint", "名人每天都会来访，接待后就能永久获得特殊能力", Style::Small);
}

void UIFamousList::OpenWindow() {
  WindowBase::OpenWindow();
  ohManList.Show(SingleFamousOhMan::Gallery(),
                 [](SingleFamousOhMan& cell, const FamousInfo* guest) { cell.ShowItem(guest); });
  scrollRect->SetOffset(0);
}

}  // namespace orv
