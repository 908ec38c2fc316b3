/*
 * Declares the pop-out whose OpenWindow sets the current offer, which the two button handlers then
 * take up or drop.
 */
#pragma once

#include "state/features/ad_offer.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

// A sponsor's postcard: a gift for watching an advertisement.
class UIAdReward_PopOut : public PopOut<MainSceneAdArgs> {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow(const MainSceneAdArgs& args) override;

  void OnClickWatchAd();
  void GiveUpAD();

 private:
  void ShowOffer(const AdEventInfo& pickedAdInfo);

  Text* contentTxt = nullptr;
  Image* rewardIcon = nullptr;
  Text* rewardNumTxt = nullptr;
  Image* titleImg = nullptr;
  Node* rewardIconShard = nullptr;
  Node* extraHeader = nullptr;
  // Replaced at each opening, before ShowOffer reads it.
  AdOffer offer_;
};

}  // namespace orv
