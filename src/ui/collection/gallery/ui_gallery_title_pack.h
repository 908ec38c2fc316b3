#pragma once

#include <array>

#include "engine/scene/component.h"
#include "state/features/gallery_rewards.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class UIGallery;

// What stands above the book: the page's title and, over a jigsaw, the series' progress with its rewards.
class UIGallery_TitlePack : public Component {
 public:
  UIGallery* uiGallery = nullptr;

  void OnAttach() override;
  void SetTitleImg(bool isGallery);
  void InitProgress(int series);
  void OnClickGetReward(int rewardIndex);

 private:
  struct RewardMarkStruct {
    Button* rewardBtn = nullptr;
    Text* rewardConditionNum = nullptr;
    Animator* rewardBtnAnimator = nullptr;
    Node* parentTrans = nullptr;
    Image* icon = nullptr;
    Text* amount = nullptr;
    Node* rays = nullptr;
    Node* tick = nullptr;  // left on the bar once the reward is gone
  };

  RewardMarkStruct BuildMark(int index);
  void ShowMark(int index);
  float ShareOfBar(int toys) const;

  std::array<const Sprite*, 2> titleSprites{};  // jigsaw, badges
  Image* titleImg = nullptr;
  Image* progressFill = nullptr;
  Text* collectionNumTxt = nullptr;
  Node* collectionNumPack = nullptr;
  Node* progressPack = nullptr;
  Node* bunting_ = nullptr;
  std::array<RewardMarkStruct, GalleryRewards::kCount> rewardMarks;
  int toyType = 0;
};

}  // namespace orv
