#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// One body part's name, picture and story.
class UIBodyPart_PopOut : public PopOut<AssembleInfo> {
 public:
  Text* TitleTxt = nullptr;
  Image* iconImg = nullptr;
  Text* storyTxt = nullptr;

  void Build(Node& root) override;
  void OpenWindow(const AssembleInfo& part) override;
};

}  // namespace orv
