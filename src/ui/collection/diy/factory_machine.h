#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The factory hall and its machine, which stamps clay into parts all day. The trigger "OpenBox" sends it into
// a frenzy, whose end is reported to the AnimatorCallBack beside it.
class FactoryMachine : public Component {
 public:
  Animator* animator = nullptr;

  void OnAttach() override;
  void Update() override;

 private:
  struct Wheel {
    Node* node;
    float degreesPerStroke;
  };

  void BuildHall();
  void BuildBelt();
  void BuildHousing(Node& line);
  void BuildStates(Node& line);
  void MoveTrays(float advance, bool isStamped);

  std::vector<Wheel> gears_;
  std::vector<Node*> rollers_;
  std::vector<Image*> loads_;  // what the trays carry, from left to right
  std::vector<const Sprite*> partIcons_;
  Node* tread_ = nullptr;
  Node* press_ = nullptr;
  Node* housing_ = nullptr;
  Node* needle_ = nullptr;
  Image* face_ = nullptr;
  Image* beacon_ = nullptr;
  Particles* steam_ = nullptr;
  Particles* sparks_ = nullptr;
  double strokes_ = 0;  // of the press so far; its fraction poses everything
  float pace_ = 0;      // strokes a second
  bool wasStamped_ = false;
};

}  // namespace orv
