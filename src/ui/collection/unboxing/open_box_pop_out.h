#pragma once

#include <span>
#include <vector>

#include "engine/motion/tween.h"
#include "ui/collection/unboxing/single_mh_box.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

// What the openings of one box and of three share: the boxes come in on a dark stage, wait for a swipe up,
// and once they have burst a tap closes it. The toys are the player's already; nothing here changes the game.
class OpenBoxPopOut : public PopOut<OpenboxArgs> {
 public:
  void Build(Node& root) final;
  void Init() override;
  void OpenWindow(const OpenboxArgs& args) override;

 protected:
  static constexpr int kHeartsFlySound = 8;

  virtual std::span<SingleMHBox_OpenBox> Boxes() = 0;
  virtual void BuildStage(Node& stage) = 0;
  // Above the surface that takes the swipe and the tap.
  virtual void BuildControls(Node&) {}
  virtual void OnSwiped() {}
  virtual void OnBurst() {}

  void FlyHeart(const SingleMHBox_OpenBox& from, Action finishAct) const;

  OpenboxArgs data;
  std::vector<Tween> tweenList;

 private:
  void BuildSwipeHint(Node& root);
  Routine Enter();
  void OpenBox();
  Routine Open();
  void OnRevealed();

  Image* rayCast = nullptr;
  float originalMaskAlpha = 1;
  Text* hintTxt = nullptr;
  Node* openHint = nullptr;
  SlidingControl* slidingCtrl = nullptr;
  Image* flash_ = nullptr;
};

}  // namespace orv
