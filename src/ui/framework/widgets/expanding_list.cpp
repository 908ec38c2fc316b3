/*
 * Builds a section's header and keeps its folded state. A tap flips isExpand, then calls the
 * owner's action, then turns the arrow.
 */
#include "ui/framework/widgets/expanding_list.h"

#include "ui/framework/theme/buttons.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {

void SepLineAndTitle_ExpandingList::OnAttach() {
  Node& row = theme::AsRow(theme::Wide(GetNode(), 84), {.gap = 16, .padding = Insets::Sides(14, 0)});
  theme::Icon(row, "Star", "UI/star", 44);
  titleTxt = &theme::Label(row, "Title");
  theme::Flexible(theme::Separator(row));
  expandBtn = &theme::IconButton(
      row, "ExpandBtn", "UI/arrow_down", [this] { OnClickExpand(); }, 76);
  expandBtnIcon = expandBtn->face;
}

// Leaves isExpand alone, so a header that is filled again stays as it was. With 4 items there is
// nothing to fold and the button goes; 5 bring it back.
void SepLineAndTitle_ExpandingList::InitContentExpand(std::string title, int accAmount) {
  titleTxt->text = std::move(title);
  expandBtn->GetNode().SetActive(accAmount > kFoldedCount);
  SetArrow();
}

void SepLineAndTitle_ExpandingList::OnClickExpand() {
  isExpand = !isExpand;
  // isExpand has flipped by now, so an action that calls ShowFolded gets the new state.
  if (const Action action = isExpand ? onClickExpand : onClickFold) action();
  SetArrow();
}

void SepLineAndTitle_ExpandingList::SetArrow() {
  expandBtnIcon->GetNode().rotation = isExpand ? 0 : 90;
}

}  // namespace orv
