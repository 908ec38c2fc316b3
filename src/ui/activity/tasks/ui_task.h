#pragma once

#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/window_base.h"

namespace orv {

class SingleTask_UITask;

// The clipboard with the player's three tasks.
class UITask : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

  void ShowPanel();
  // Congratulates the player when no task is left.
  void ShowIfAllDone();

 private:
  PooledList<SingleTask_UITask> taskList;
  Node* allDone_ = nullptr;
};

}  // namespace orv
