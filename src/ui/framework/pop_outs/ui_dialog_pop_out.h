#pragma once

#include <string>
#include <vector>

#include "ui/framework/pop_out_window.h"

namespace orv {

// The guide speaking. Any press answers it: the first finishes the typing, the next closes.
class UIDialog_PopOut : public PopOut<DialogArgs> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const DialogArgs& args) override;
  void Update() override;
  // Moves this one speech up, clear of the buttons along the bottom of the screen.
  void Raise();

  bool IsFinishTyping() const;

 private:
  Routine TypeCo(std::string content);
  void FinishDialog();
  void CompleteTypingDialog();

  Text* dialog = nullptr;
  Action finalAct;
  Image* mask = nullptr;
  std::vector<Node*> activeGO;  // shown once the typing starts
  Node* stage_ = nullptr;
  Node* more_ = nullptr;
};

}  // namespace orv
