#pragma once

#include <array>
#include <functional>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class ImageExtent;
struct CollectionStruct;

// One collectible in its niche, grey until its first level. Shards gained since it was last seen are counted
// in before the player's eyes.
class SingleItemSlot_Collection : public Component {
 public:
  static constexpr Vec2 kSize{216, 276};

  int collectionTypeId = 0;
  std::function<void(SingleItemSlot_Collection&)> onClickAct;

  void OnAttach() override;
  void OnDisable() override { StopReplay(); }
  // Null leaves the niche empty.
  void Show(const CollectionStruct* cStruct);
  void SetToNull() { Show(nullptr); }
  void OnClickButton();

 private:
  void ShowLevel(int level);
  void ShowShards(int shards, int level);
  // The shards that it takes to leave a level.
  float Target(int level) const;
  void FillTo(float fraction, int level);
  Routine Replay();
  void Celebrate();
  void StopReplay();

  ImageExtent* itemImg = nullptr;
  Image* frameImg = nullptr;
  std::array<const Sprite*, 2> frameSprites{};  // plain, gilded
  Node* shardImg = nullptr;
  ProgressBar* slider = nullptr;
  Node* levelBG = nullptr;
  Text* numTxt = nullptr;
  Text* levelTxt = nullptr;
  Button* frameBtn = nullptr;
  Node* vacancy_ = nullptr;
  Image* flash_ = nullptr;
};

}  // namespace orv
