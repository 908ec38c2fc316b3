#pragma once

#include <array>

#include "ui/framework/window_base.h"

namespace orv {

class RatingStage;
struct CollectorRateStruct;

// Where the player pays to be rated by the collectors' committee, and hears its verdict.
class UIRate : public WindowBase {
 public:
  enum class RateStat { Rate, Success, Fail };

  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void SetPara(const OpenWindowArgs& args) override;
  void OpenWindow() override;

  void OnClickNormalRate();
  void OnClickClaimRewardBtn();
  void OnClickKnowBtn();

 private:
  void BuildScores(Node& bg);
  void BuildSuccessPage(Node& bg);
  void BuildFailPage(Node& bg);
  const CollectorRateStruct& rateStruct() const;
  void SetBasePanel();
  void SetStatPanel();
  void ShowResult(bool passed);
  Routine ShowSuccess();
  void SendReward();
  void Leave();

  RatingStage* stage_ = nullptr;
  Node* scores_ = nullptr;
  std::array<Text*, 5> ratedetailNums{};  // total, rooms, toys, badges, other
  Node* rateBtnPack = nullptr;
  AmountLabel* ratePriceTxt = nullptr;
  Node* fullLevelHint = nullptr;
  Group* succeessPack = nullptr;
  Node* successEffect = nullptr;
  Group* rateCG = nullptr;
  Text* rankNumTxt = nullptr;
  Node* claimBtn = nullptr;
  Group* failPack = nullptr;
  RateStat currentStat = RateStat::Rate;
  bool rewardDue_ = false;  // from the verdict, which comes before its page, to the claim
};

}  // namespace orv
