/*
 * Arranges a node's children in a grid of fixed cells and paints one shelf sprite for each row.
 * The grid's spacing and the painted shelves come from the same constants, so a change to one of
 * these moves both.
 */
#include "ui/collection/cabinet/shelves.h"

#include "engine/widgets/image.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/widgets/expanding_list.h"

namespace orv {
namespace {

constexpr int kColumns = SepLineAndTitle_ExpandingList::kFoldedCount;  // a folded section is one shelf
constexpr Vec2 kCell{186, 186};
constexpr float kHeadroom = 22, kPlank = 52;
constexpr float kRowHeight = kHeadroom + kCell.y + kPlank;

}  // namespace

void Shelves::OnAttach() {
  shelf_ = RequireSprite("Cabinet/shelf");
  Node& node = GetNode().StretchX();
  const LayoutOptions options{.gap = 22, .padding = {.top = kHeadroom, .bottom = kPlank}};
  // The gap is 22 + 52 = 74, so with cells of 186 the rows repeat every 260, which is kRowHeight.
  node.Add<GridLayout>(kColumns, kCell, options).rowGap = kHeadroom + kPlank;
  node.Add<SizeFitter>(SizeFitter::Height);
}

void Shelves::Draw(const DrawContext& context) {
  const Rect& area = context.rect;
  // Padding included, two rows make 22 + 186 + 74 + 186 + 52 = 520, and 520 / 260 gives 2.
  const int rows = RoundToInt(area.Size().y / kRowHeight);
  for (int row = 0; row < rows; ++row) {
    const float top = area.max.y - kRowHeight * static_cast<float>(row);
    PaintSprite(*context.list, *shelf_, context.toScreen, {{area.min.x, top - kRowHeight}, {area.max.x, top}},
                {.color = context.tint});
  }
}

}  // namespace orv
