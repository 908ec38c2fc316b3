/*
 * Sizes and places a node's children in rows, columns or grids, and fits the node itself to its
 * content. PrepareLayout() has to settle the children's sizes first, since placing them reads
 * those sizes. LayoutGroup::Layout() then lets an enabled SizeFitter resize the node, aligns the
 * content box inside the padding and hands it to Arrange(). Children that fail Placed() are
 * skipped in each pass, so they take up neither room nor a gap.
 */
#include "engine/widgets/layout.h"

namespace orv {
namespace {

// Adds the difference instead of assigning, because the size field need not equal what Size()
// reports: with a field of -20 and a Size() of 80, a length of 100 makes the field 0.
void SetLength(Node& node, int axis, float length) {
  node.size[axis] += length - node.Size()[axis];
}

}  // namespace

void SizeFitter::Layout() {
  for (const auto& component : GetNode().Components()) {
    const std::optional<Vec2> wanted = component->Enabled() ? component->PreferredSize() : std::nullopt;
    // The first enabled component with a preferred size decides alone; later ones are not asked.
    if (!wanted) continue;
    if (axes & Width) SetLength(GetNode(), 0, std::max(wanted->x, minSize.x));
    if (axes & Height) SetLength(GetNode(), 1, std::max(wanted->y, minSize.y));
    return;
  }
}

void LayoutGroup::Layout() {
  // The children are aligned in the node's final size.
  if (auto* fitter = GetNode().Get<SizeFitter>(); fitter && fitter->Enabled()) fitter->Layout();
  const Rect inner = Inner();
  const Vec2 size = ContentSize();
  const Vec2 corner = inner.min + (inner.Size() - size) * options.align;
  Arrange({corner, corner + size});
}

void LayoutGroup::Put(Node& child, Vec2 bottomLeft) {
  child.SetLocalPosition(bottomLeft + child.Size() * child.pivot);
}

void LineLayout::PrepareLayout() {
  const Vec2 room = Inner().Size();
  // One gap too many is added here because each child below takes one off. With a room of 300, a
  // gap of 10, a fixed child of 100 and one flexible child, 310 - 110 - 10 leaves 190.
  float spare = room[along_] + options.gap;
  float shares = 0;
  for (const auto& child : GetNode().GetChildren()) {
    if (!Placed(*child)) continue;
    if (options.stretch) SetLength(*child, across_, room[across_]);
    spare -= options.gap + (child->flex > 0 ? 0 : child->Size()[along_]);
    shares += child->flex;
  }
  if (shares <= 0) return;
  for (const auto& child : GetNode().GetChildren()) {
    if (Placed(*child) && child->flex > 0)
      SetLength(*child, along_, std::max(spare, 0.0f) * child->flex / shares);
  }
}

Vec2 LineLayout::ContentSize() const {
  Vec2 total{0, 0};
  float gap = 0;
  for (const auto& child : GetNode().GetChildren()) {
    if (!Placed(*child)) continue;
    const Vec2 size = child->Size();
    // The exchange yields 0 for the first child and the gap from then on.
    total[along_] += size[along_] + std::exchange(gap, options.gap);
    total[across_] = std::max(total[across_], size[across_]);
  }
  return total;
}

void LineLayout::Arrange(const Rect& content) {
  float used = 0;
  for (const auto& child : GetNode().GetChildren()) {
    if (!Placed(*child)) continue;
    const Vec2 size = child->Size();
    Vec2 corner = content.min + (content.Size() - size) * options.align;
    // A row grows from the left edge, a column down from the top, where y is greatest.
    corner[along_] = along_ == 0 ? content.min.x + used : content.max.y - used - size.y;
    Put(*child, corner);
    used += size[along_] + options.gap;
  }
}

void GridLayout::PrepareLayout() {
  for (const auto& child : GetNode().GetChildren()) {
    if (Placed(*child)) child->SetSize(cell);
  }
}

int GridLayout::Count() const {
  const auto& children = GetNode().GetChildren();
  return static_cast<int>(
      std::count_if(children.begin(), children.end(), [](auto& child) { return Placed(*child); }));
}

Vec2 GridLayout::ContentSize() const {
  // Rounds up, so 7 children in 3 columns make 3 rows; columns must not be 0.
  const int rows = (Count() + columns - 1) / columns;
  const Vec2 gap{options.gap, rowGap};
  const Vec2 size = Vec2(columns, rows) * (cell + gap) - gap;
  // Without children there are 0 rows, and taking off the last gap would leave a negative height.
  return {size.x, std::max(size.y, 0.0f)};
}

void GridLayout::Arrange(const Rect& content) {
  const Vec2 step = cell + Vec2(options.gap, rowGap);
  const int count = Count();
  int index = 0;
  for (const auto& child : GetNode().GetChildren()) {
    if (!Placed(*child)) continue;
    const int row = index / columns;
    // Empty cells in the child's row, above 0 in the last row alone. With 5 children in 3 columns
    // one is missing, which shifts that row by half a step.
    const int missing = centersLastRow ? std::max(0, (row + 1) * columns - count) : 0;
    const Vec2 offset =
        Vec2(static_cast<float>(index % columns) + 0.5f * static_cast<float>(missing), row) * step;
    Put(*child, {content.min.x + offset.x, content.max.y - offset.y - cell.y});
    ++index;
  }
}

}  // namespace orv
