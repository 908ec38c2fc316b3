#pragma once

#include <deque>

#include "ui/framework/pop_out_window.h"

namespace orv {

// One flying icon.
class SingleReward : public Component {
 public:
  int radius = 100;

  void OnAttach() override;
  void SetItemIcon(const Sprite* sprite);
  // The icon bursts out and falls back while the piece itself travels.
  void FlyInCircle();

 private:
  Image* img = nullptr;
};

// The layer on which icons fly to the HUD's counters. It grants nothing, takes no taps and never closes.
class UICollectReward1_PopOut : public PopOut<CollectReward1Args> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const CollectReward1Args& args) override;

 private:
  void StartFly(const CollectReward1Args& data);
  SingleReward& GetSingleReward();
  void BackToQueue(SingleReward& s);

  std::deque<SingleReward*> rewardObjPool;
  Node* rewardParent = nullptr;
};

}  // namespace orv
