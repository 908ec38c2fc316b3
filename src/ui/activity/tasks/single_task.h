#pragma once

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class UITask;
struct TaskInfo;

// One note on the clipboard. Its button leads to where the task is done, or claims it.
class SingleTask_UITask : public Component {
 public:
  // Builds the note of a slot.
  void Bind(UITask& window, int slot);
  void UpdateTaskInfo();
  // Hides the note, and is true, when its slot is empty.
  bool CheckAllTaskFinished();
  void OnClickBtn();

 private:
  void BuildReward(Node& note);
  // False when the click is to go on and claim the task.
  bool NavigateToFunction();

  const TaskInfo* info = nullptr;
  int orderIndex = 0;
  bool isTaskFinish = false;
  UITask* parentUI = nullptr;
  Text* contentTxt = nullptr;
  Image* rewardIconImg = nullptr;
  Text* rewardNumTxt = nullptr;
  TextButton* rewardBtn = nullptr;
  ProgressBar* progressFill = nullptr;
  Node* doneMark_ = nullptr;
  Image* rays_ = nullptr;
  Component* pulse_ = nullptr;
  RowFlash* flash_ = nullptr;
};

}  // namespace orv
