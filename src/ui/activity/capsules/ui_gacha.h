#pragma once

#include <array>

#include "ui/framework/window_base.h"

namespace orv {

// The capsule corner: a free machine, one for coins and one for a video.
class UIGacha : public WindowBase {
 public:
  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void OpenWindow() override;
  void CloseWindow() override;

 private:
  static constexpr int kMachines = 3;

  struct GachaStruct {
    int index = 0;
    Image* gachaImg = nullptr;
    Text* remianedTimes = nullptr;
    TextButton* claimBtn = nullptr;
    Node* works = nullptr;  // the crank and lights, which only a usable machine has

    int Machine() const { return index + 1; }
  };

  void BuildMachine(Node& stage, GachaStruct& row);
  TextButton& BuildButton(Node& frame, const GachaStruct& row);
  void ShowPanel();
  void ShowRows();
  void OnClickClaim(const GachaStruct& row);
  void ClaimReward(const GachaStruct& row);

  std::array<const Sprite*, kMachines + 1> gachaSprites{};  // the last is any machine at rest
  std::array<GachaStruct, kMachines> gachaStructs;
  AmountLabel* gachaPrice = nullptr;
};

}  // namespace orv
