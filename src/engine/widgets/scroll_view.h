#pragma once

#include "engine/input/pointer_handler.h"

namespace orv {

// A window onto a longer child, "Content", moved by dragging, its own momentum and the wheel. The content
// spans the view's other axis; give it a layout group and a size fitter.
class ScrollView : public PointerHandler {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(static_cast<int>(axis)) {}

  Node& Content() const { return *content_; }

  // How far it can scroll, and how far it has from the top or left.
  float Range() const;
  float Offset() const { return offset_; }
  void SetOffset(float offset);
  // 0 at the top or left, 1 at the other end.
  float Progress() const;
  void SetProgress(float progress);
  // Scrolls just far enough to show a node of the content.
  void Reveal(const Node& node);

  void OnAttach() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool WantsPress() const override { return false; }
  bool Overhears() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { velocity_ = 0; }
  bool WantsDrag(Vec2 travel) const override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging_ = false; }
  bool OnScroll(float notches) override;

 private:
  // The sign of the content's movement along the axis as the offset grows.
  float Forward() const { return axis_ == 0 ? -1 : 1; }
  float Overshoot() const;
  void Place();

  int axis_;
  Node* content_ = nullptr;
  float offset_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace orv
