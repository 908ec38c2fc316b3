#pragma once

#include "engine/scene/component.h"

namespace orv {

class Animator;
class Group;

// The gloved hand that shows a tap or a drag, over and over. Its node lies on what is to be touched.
class TutorialHand : public Component {
 public:
  void ShowTap(Node& target);
  // Without a goal it drags straight up.
  void ShowDrag(Node& source, Node* goal);
  void Hide();

  bool IsDragging() const;
  // Where the drag ends, on the canvas.
  Vec2 DragEnd() const;

  void OnAttach() override;
  void LateUpdate() override;

 private:
  void Show(Node& target, bool isDrag);
  void AddTapPose();
  void AddDragPose();
  void SetTravel(float fraction);

  Animator* handAnimator = nullptr;
  Node* finger_ = nullptr;  // travels during a drag
  Node* wrist_ = nullptr;   // turns the glove away from the edges of the screen
  Node* glove_ = nullptr;
  Node* ripple_ = nullptr;
  Node* trail_ = nullptr;
  Ref<Node> target_, goal_;
};

}  // namespace orv
