#pragma once

#include "engine/scene/node.h"

namespace orv {

// Sets its node's width, height or both to what the layout group or text on the same node needs.
class SizeFitter : public Component {
 public:
  enum Axes { Width = 1, Height = 2, Both = 3 };

  explicit SizeFitter(Axes fitted = Both) : axes(fitted) {}

  Axes axes;
  Vec2 minSize{0, 0};

  void Layout() override;
};

struct LayoutOptions {
  float gap = 0;
  Insets padding;
  Vec2 align = anchor::Center;  // of the content in the node, and of each child across the line
  bool stretch = false;         // a row's children take its height, a column's its width
};

// Places its node's shown children by their sizes, every frame. Disable it to move them by hand.
class LayoutGroup : public Component {
 public:
  explicit LayoutGroup(const LayoutOptions& layout) : options(layout) {}

  LayoutOptions options;

  std::optional<Vec2> PreferredSize() final { return ContentSize() + options.padding.Total(); }
  void Layout() final;

 protected:
  virtual Vec2 ContentSize() const = 0;
  // `content` is the aligned box of the children, in the node's space.
  virtual void Arrange(const Rect& content) = 0;

  static bool Placed(const Node& child) {
    return child.ActiveSelf() && !child.ignoresLayout && !child.Doomed();
  }
  static void Put(Node& child, Vec2 bottomLeft);
  Rect Inner() const { return GetNode().LocalRect().Shrunk(options.padding); }
};

// Children in a line, left to right or top to bottom. Those with `flex` share the length that is left.
class LineLayout : public LayoutGroup {
 public:
  void PrepareLayout() override;

 protected:
  LineLayout(int axis, const LayoutOptions& layout) : LayoutGroup(layout), along_(axis), across_(1 - axis) {}

 private:
  Vec2 ContentSize() const override;
  void Arrange(const Rect& content) override;

  int along_, across_;
};

class RowLayout : public LineLayout {
 public:
  explicit RowLayout(const LayoutOptions& layout = {}) : LineLayout(0, layout) {}
};

class ColumnLayout : public LineLayout {
 public:
  explicit ColumnLayout(const LayoutOptions& layout = {}) : LineLayout(1, layout) {}
};

// Children in equal cells, row by row from the top left. They are given the cell's size.
class GridLayout : public LayoutGroup {
 public:
  GridLayout(int columnCount, Vec2 cellSize, const LayoutOptions& layout = {})
      : LayoutGroup(layout), columns(columnCount), cell(cellSize), rowGap(layout.gap) {}

  int columns;
  Vec2 cell;
  float rowGap;
  bool centersLastRow = false;

  void PrepareLayout() override;

 private:
  int Count() const;
  Vec2 ContentSize() const override;
  void Arrange(const Rect& content) override;
};

}  // namespace orv
