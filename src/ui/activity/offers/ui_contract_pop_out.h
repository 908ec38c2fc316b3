#pragma once

#include "state/features/contract.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

// The investor's contract. The only way out is to sign it.
class UIContract_PopOut : public PopOut<bool> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const bool& isInitial) override;

  void ClaimReward();

 private:
  void ShowContent(bool isInitial);
  void StampSeal();

  Text* desText = nullptr;
  Node* coinPack = nullptr;
  Node* ticketPack = nullptr;
  Text* coinNumTxt = nullptr;
  Text* ticketNumTxt = nullptr;
  Image* seal_ = nullptr;
  Contract::Terms terms_;
};

}  // namespace orv
