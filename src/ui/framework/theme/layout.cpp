/*
 * Turns nodes into containers and settles what decides each side of them: a given size, the parent
 * or the content. AsRow, AsColumn and Grid put a fitter on the sides that are still open at that
 * moment, so sizes and stretching should be set before them. Wide, Fixed and Flexible take sides
 * away from the fitter again, since it would compete with the size they set. Wide and Flexible
 * also read the parent's layout, which therefore has to exist first.
 */
#include "ui/framework/theme/layout.h"

namespace orv::theme {
namespace {

// Keeps the first and last rows, with their shadows and marks, clear of the clipped edge.
constexpr Insets kListPadding = Insets::All(14);

void StopFitting(Node& node, int axes) {
  // A node without a fitter is left as it is. Taking Width from one that fits both sides leaves
  // Height.
  if (auto* fitter = node.Get<SizeFitter>())
    fitter->axes = static_cast<SizeFitter::Axes>(fitter->axes & ~axes);
}

Node& FitOpenAxes(Node& node) {
  const auto open = [&](int axis) {
    // A node of 960 by 0 keeps its width and fits its height. A stretched side has its anchors
    // apart, so it counts as given even when its size is 0.
    return node.size[axis] == 0 && node.anchorMin[axis] == node.anchorMax[axis];
  };
  // The fitter is added even when neither side is open, so callers may fetch it without a test, as
  // the chips in surfaces.cpp do.
  node.Add<SizeFitter>(
      static_cast<SizeFitter::Axes>((open(0) ? SizeFitter::Width : 0) | (open(1) ? SizeFitter::Height : 0)));
  return node;
}

ScrollView& AddScrollView(Node& parent, std::string name, ScrollView::Axis axis) {
  Node& node = parent.AddChild(std::move(name));
  // Under a layout the view takes only its width from the parent, and its height is left for the
  // caller to set.
  auto& view = (parent.Get<LayoutGroup>() ? Wide(node) : node.Stretch(Insets::All(6))).Add<ScrollView>(axis);
  // Only the side that scrolls grows with the content.
  view.Content().Add<SizeFitter>(axis == ScrollView::Axis::Vertical ? SizeFitter::Height : SizeFitter::Width);
  return view;
}

}  // namespace

Node& Row(Node& parent, std::string name, const LayoutOptions& options) {
  return AsRow(parent.AddChild(std::move(name)), options);
}

Node& Column(Node& parent, std::string name, const LayoutOptions& options) {
  return AsColumn(parent.AddChild(std::move(name)), options);
}

Node& Grid(Node& parent, std::string name, int columns, Vec2 cell, const LayoutOptions& options) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<GridLayout>(columns, cell, options);
  return FitOpenAxes(node);
}

Node& AsRow(Node& node, const LayoutOptions& options) {
  node.Add<RowLayout>(options);
  return FitOpenAxes(node);
}

Node& AsColumn(Node& node, const LayoutOptions& options) {
  node.Add<ColumnLayout>(options);
  return FitOpenAxes(node);
}

Node& Wide(Node& node) {
  const auto* layout = node.Parent()->Get<LayoutGroup>();
  // The padding is copied now, so a later change to the parent's padding does not reach this node.
  // In a frame 960 wide with 68 at each side, 824 are left.
  const Insets margin = layout ? layout->options.padding : Insets{};
  StopFitting(node, SizeFitter::Width);
  return node.StretchX(margin.left, margin.right);
}

Node& Wide(Node& node, float height) {
  StopFitting(node, SizeFitter::Height);
  node.size.y = height;
  return Wide(node);
}

Node& Fixed(Node& node, Vec2 size) {
  StopFitting(node, SizeFitter::Both);
  node.SetSize(size);
  return node;
}

Node& Flexible(Node& node) {
  // Any parent without a row layout is treated as a column, so there the height is what gives way.
  StopFitting(node, node.Parent()->Get<RowLayout>() ? SizeFitter::Width : SizeFitter::Height);
  node.flex = 1;
  return node;
}

Node& Spacer(Node& parent, float length) {
  // The length is set both ways, so the same gap works in a row and in a column.
  Node& spacer = parent.AddChild("Spacer").Sized(length, length);
  return length > 0 ? spacer : Flexible(spacer);
}

Node& Float(Node& node, Vec2 point, Vec2 offset) {
  node.ignoresLayout = true;
  return node.AnchorTo(point, offset);
}

ScrollView& ScrollList(Node& parent, std::string name, float gap) {
  auto& view = AddScrollView(parent, std::move(name), ScrollView::Axis::Vertical);
  // The layout is added directly because AddScrollView has already given the content its fitter;
  // AsColumn would add another.
  view.Content().Add<ColumnLayout>(LayoutOptions{.gap = gap, .padding = kListPadding, .align = anchor::Top});
  return view;
}

ScrollView& ScrollRow(Node& parent, std::string name, float gap) {
  auto& view = AddScrollView(parent, std::move(name), ScrollView::Axis::Horizontal);
  view.Content().Add<RowLayout>(LayoutOptions{.gap = gap, .padding = kListPadding});
  return view;
}

ScrollView& ScrollGrid(Node& parent, std::string name, int columns, Vec2 cell, float gap) {
  auto& view = AddScrollView(parent, std::move(name), ScrollView::Axis::Vertical);
  view.Content().Add<GridLayout>(columns, cell,
                                 LayoutOptions{.gap = gap, .padding = kListPadding, .align = anchor::Top});
  return view;
}

}  // namespace orv::theme
