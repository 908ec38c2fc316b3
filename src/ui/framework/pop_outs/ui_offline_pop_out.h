#pragma once

#include "ui/framework/pop_out_window.h"

namespace orv {

// Opened at every login. It pays for the time away, and then leads on to the day's contract and sign-in.
class UIOffline_PopOut : public PopOut<> {
 public:
  void Build(Node& root) override;
  void Init() override;
  void OpenWindow() override;
  void CloseWindow() override;
  void CloseWindowSilently() override;

  void OnClickRewardBtn();
  void OnClickDoubleBtn();

 private:
  void Pay(int times);
  void OfferSignIn();

  Text* coinNumTxt = nullptr;
  Node* coinPack = nullptr;
  int _offlineRewardCoin = 0;  // on offer and not yet claimed
};

}  // namespace orv
