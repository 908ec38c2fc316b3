#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// One collectible on its cushion, with its story and what it does at the level that the player has.
class UICollection_PopOut : public PopOut<CollectionInfo> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const CollectionInfo& info) override;

 private:
  Text* TitleTxt = nullptr;
  Image* Img = nullptr;
  Text* funcTxt = nullptr;
  Text* storyTxt = nullptr;
  StarRow* level_ = nullptr;
};

}  // namespace orv
