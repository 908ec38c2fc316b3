#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

struct AchievInfo;

// A tier with the live count of its type.
struct AchiveOnUI {
  const AchievInfo* info = nullptr;
  int progressNum = 0;
  float progress = 0;  // 1 or more when it is reached
};

// One shelf of the trophy wall: an achievement at its current tier.
class SingleAchievementItem : public Component {
 public:
  enum class AchievementStatus { TobeClaimed, Finished, Going };

  const AchievInfo* info = nullptr;
  std::function<void(SingleAchievementItem&)> OnClickRewardAct;

  void OnAttach() override;
  void SetAchievement(const AchiveOnUI& achievement);
  void OnClickRewardBtn();

 private:
  void BuildTrophy(Node& shelf);
  void BuildRewardBtn(Node& shelf);
  void SetBaseInfos(int currentNum);
  void SetAppearence();

  AchievementStatus m_Status = AchievementStatus::Going;
  Text* des = nullptr;
  TextButton* rewardBtn = nullptr;
  Image* rewardIconImg = nullptr;
  Text* rewardNumTxt = nullptr;
  Node* finishTxtTrans = nullptr;
  ProgressBar* progressFill = nullptr;
  Image* cup_ = nullptr;
  Image* emblem_ = nullptr;
  Node* rays_ = nullptr;
  Node* claimTag_ = nullptr;
  Component* pulse_ = nullptr;
  RowFlash* flash_ = nullptr;
};

}  // namespace orv
