#pragma once

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The little station at the head of the train window: the train stands steaming in it, or is waited for.
class StationScene : public Component {
 public:
  void OnAttach() override;
  void ShowWaiting();
  void PullIn();

 private:
  Node* train_ = nullptr;
  Node* greenLight_ = nullptr;
};

}  // namespace orv
