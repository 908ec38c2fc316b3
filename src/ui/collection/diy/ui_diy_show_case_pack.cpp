/*
 * Shows the player's assembled toys as cards in a scrolling cabinet with shelves behind them.
 * Build creates the fixed nodes once; each ShowPanel refills the pooled cards, updates the count
 * and the empty hint, adds shelves where needed and scrolls back to the start.
 */
#include "ui/collection/diy/ui_diy_show_case_pack.h"

#include "core/events/event_manager.h"
#include "state/game_data.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kColumns = 3;
constexpr float kCardGap = 36;
constexpr float kHeadroom = 70;
constexpr Vec2 kCell{268, 350};
// One card and one gap, 350 + 36 = 386, so that the shelves keep step with the rows of the grid.
constexpr float kShelfPitch = kCell.y + kCardGap;
constexpr int kLeastShelves = 5;  // fill the tallest screen

}  // namespace

void UIDIY_ShowCasePack::Build() {
  diy::Wall(GetNode(), "DIY/stripes");
  Node& cabinet = theme::Surface(GetNode(), "Cabinet", "DIY/cabinet", {990, 0});
  cabinet.StretchY(theme::TopInset() + theme::kPageHeader + 70,
                   theme::BottomInset() + diy::kTabStripHeight + 16);

  list_ = &theme::ScrollGrid(cabinet.AddChild("Inside").Stretch(Insets::All(37)), "List", kColumns, kCell,
                             kCardGap);
  list_->GetNode().Stretch();
  contentParent = &list_->Content();
  contentParent->Get<LayoutGroup>()->options.padding = {.top = kHeadroom, .bottom = kHeadroom};
  shelves_ = &theme::Float(contentParent->AddChild("Shelves"), anchor::Top);
  mhList.Init(*contentParent, "Toy");

  Node& sign = theme::AsRow(theme::Board(cabinet, "Count"), {.gap = 18, .padding = {48, 20, 48, 30}});
  sign.AnchorTo(anchor::Top, {0, -10});
  theme::Label(sign, "Caption", "我的原创玩偶", Style::Number);
  countNumTxt = &theme::Label(sign, "Num", "", Style::Accent);

  emptyHint_ = &theme::AsColumn(theme::Board(cabinet, "EmptyHint"), {.gap = 16, .padding = Insets::All(56)});
  theme::Bob(theme::Picture(*emptyHint_, "Guide", "UI/guide", Vec2(320)).GetNode());
  theme::Label(*emptyHint_, "Title", "这里还没有玩偶", Style::Heading);
  theme::Label(*emptyHint_, "Advice", "去工作台组装你的第一个作品吧");
}

void UIDIY_ShowCasePack::ShowPanel() {
  UIDIY_SubPack::ShowPanel();
  const int count = mhList.Show(
      Game().baseInfo.currentAssembledMhs, [](SingleAssembleMH_ShowCase& card, const AssembledMH& toy) {
        // The click handler holds its own copy of the toy, so it doesn't depend on the list
        // element after Show returns.
        card.ShowMH(toy, [toy] {
          EventManager::OnSendEvent(EventCode::ShowAssembledMHPopOut,
                                    {.assembledMH = std::make_shared<AssembledMH>(toy)});
        });
      });
  countNumTxt->text = std::to_string(count);
  emptyHint_->SetActive(count == 0);
  AddShelves(count);
  list_->SetOffset(0);
}

void UIDIY_ShowCasePack::AddShelves(int toys) {
  // Whole rows plus one, and at least five: 14 toys need 5 shelves and 15 need 6, so a full last
  // row still has an empty shelf beneath it.
  const int wanted = std::max(toys / kColumns + 1, kLeastShelves);
  // Starts at the number of shelves already there, so repeated openings add only what is lacking
  // and remove none. Row 0 lands at -70 - 350 + 8 = -412 and row 1 at -798.
  for (int row = shelves_->ChildCount(); row < wanted; ++row) {
    theme::Prop(*shelves_, "Shelf", "DIY/shelf", {0, -kHeadroom - kCell.y - row * kShelfPitch + 8});
  }
}

}  // namespace orv
