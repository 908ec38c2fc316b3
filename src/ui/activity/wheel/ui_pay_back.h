#pragma once

#include <vector>

#include "ui/framework/window_base.h"

namespace orv {

class ImageExtent;

// The thank-you booth: the day's advertisements fill a bar, along which wheel keys wait.
class UIPayBack : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

  void OnClickClaimBtn();

 private:
  void BuildMark(Node& bar, int watched);
  void BuildReward(Node& bar, int reward);
  void ShowWatched();
  void ShowRewards();

  std::vector<ImageExtent*> adIconImg;
  std::vector<Node*> checkMarks;
  std::vector<Node*> rewardItems;
  Image* fillBar = nullptr;
  Button* claimBtn = nullptr;
  Text* watchedTxt_ = nullptr;
};

}  // namespace orv
