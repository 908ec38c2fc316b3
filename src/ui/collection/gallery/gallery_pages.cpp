/*
 * Fills two kinds of gallery page from the player's records: a jigsaw of looted toys and a board
 * of badges. Both create their images once in OnAttach, then only switch them on or off when
 * shown, and both use DropIn to stagger the arrivals.
 */
#include "ui/collection/gallery/gallery_pages.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "state/game_data.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kBadges = 8;

// The items of a page land one after another.
void DropIn(Node& item, int turn, float fromScale) {
  constexpr float kDrop = 0.25f, kStagger = 0.03f;
  // Stops an unfinished landing from an earlier showing. The item takes fromScale at once and
  // waits there: turn 4 starts after 0.12 s and is done at 0.37 s.
  tween::Kill(item);
  tween::Scale(item.Scaled(fromScale), 1, kDrop)
      .SetDelay(kStagger * static_cast<float>(turn))
      .SetEase(Ease::OutBack);
}

}  // namespace

void UIGallery_JigSawCtrl::OnAttach() {
  int piece = 0;
  for (const MHInfo* toy : DBase::AllMHs_Series()[series_]) {
    // Sprites are numbered by the toy's place in the series, starting at 1, while the map is keyed
    // by toy id. Reordering the series would therefore give toys different pieces.
    const std::string sprite = Format("Jigsaw/{0}_{1}", DBase::allMHStories()[series_].pictitlename, ++piece);
    idToTrans[toy->id] = &theme::Prop(GetNode(), Format("Piece{0}", toy->id), sprite).GetNode();
  }
}

void UIGallery_JigSawCtrl::ShowPanel() {
  int turn = 0;
  for (const auto& [id, piece] : idToTrans) {
    piece->SetActive(Contains(Game().recNums.lootedMH, id));
    // The turn advances only for visible pieces, so missing toys leave no pauses in the sequence.
    if (piece->ActiveSelf()) DropIn(*piece, turn++, 1.05f);
  }
}

void UIGallery_BadgeBoard::OnAttach() {
  Node& board = GetNode();
  theme::Prop(board, "Felt", "Gallery/felt");
  Node& grid = theme::Grid(board, "Badges", 3, {250, 290}, {.gap = 6}).At(0, 40);
  // Eight badges in three columns leave two in the last row, which this centres.
  grid.Get<GridLayout>()->centersLastRow = true;
  for (int i = 0; i < kBadges; ++i) {
    Node& place = grid.AddChild(Format("Place{0}", i));
    theme::Prop(place, "Rosette", "Gallery/rosette", {0, 24});
    badges.push_back(&theme::Icon(place, "Badge", "", 236));
    badges.back()->GetNode().At(0, 24);
  }
  caption_ = &theme::Line(board, "Caption", "", Style::Light, 740);
  caption_->GetNode().At(0, -440);
}

void UIGallery_BadgeBoard::ShowBadges(int id) {
  // The images are shared by all series, so the badges of the last one shown must go first.
  for (Image* badge : badges) badge->GetNode().SetActive(false);
  int shown = 0;
  for (const auto& [toy, count] : Game().baseInfo.lootedBadge) {
    // Skips badges of other series and, once the eight places are taken, everything that follows;
    // this also keeps the index into badges in range.
    if (shown == kBadges || DBase::AllMHs()[toy].mhType != id) continue;
    Image& badge = *badges[shown];
    badge.sprite = FunctionScript::GetItemIconByType(ItemType::Badge, toy);
    badge.GetNode().SetActive(true);
    DropIn(badge.GetNode(), shown++, 0.6f);
  }
  caption_->text = shown > 0 ? Format(AllExtension::ToLocal("已收集徽章 {0}/{1}"), shown,
                                      DBase::AllMHs_Series()[id].size())
                             : AllExtension::ToLocal("还没有徽章，扭蛋和任务都能得到哦");
}

}  // namespace orv
