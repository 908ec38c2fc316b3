#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

class Graphic;

// A toy's card: its series, name, stars, rating points and story, revealed line by line. A hidden toy has a
// grander card of its own.
class UIMhStory_PopOut : public PopOut<MHInfo> {
 public:
  explicit UIMhStory_PopOut(bool forHiddenToys) : forHiddenToys_(forHiddenToys) {}

  void Build(Node& root) override;
  void OpenWindow(const MHInfo& toy) override;

 private:
  void BuildNiche(Node& card);
  void ShowContent(const MHInfo& toy);
  void PreAnimReset();
  Routine Reveal(int quality);
  void FadeIn(Graphic& line);

  const bool forHiddenToys_;
  Text* seriesTitleTxt = nullptr;
  Text* nameTxt = nullptr;
  Text* rateTxt = nullptr;
  std::vector<Image*> starFills;
  Group* starCG = nullptr;
  Image* mhImg = nullptr;
  Text* storyTxt = nullptr;
  std::vector<Tween> tweenList;
  Text* extraLine = nullptr;  // only on a hidden toy's card
};

}  // namespace orv
