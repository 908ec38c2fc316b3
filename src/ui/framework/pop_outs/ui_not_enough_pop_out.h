#pragma once

#include "ui/framework/pop_out_window.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

struct NotEnoughHintInfo;

// One way to get more: a picture over a caption.
class SingleIcon_NotEnoughHint : public Component {
 public:
  void OnAttach() override;
  void Show(const NotEnoughHintInfo& info);

 private:
  Image* img = nullptr;
  Text* nameTxt = nullptr;
};

// Says what the player is short of, and where more can be had.
class UINotEnough_PopOut : public PopOut<WarningArgs> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const WarningArgs& args) override;

 private:
  Text* titleTxt = nullptr;
  Image* crest_ = nullptr;
  Node* mainSourcePack = nullptr;
  Node* sideSourcePack = nullptr;
  Node* sideSection_ = nullptr;
  PooledList<SingleIcon_NotEnoughHint> slotPool;
};

}  // namespace orv
