#pragma once

#include <array>
#include <optional>

#include "ui/framework/pop_out_window.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/widgets/reward_slot.h"

namespace orv {

class UIAnimBase;

// The reward window of every feature. It shows a bundle, and grants it when it is closed.
class UICollectReward2_PopOut : public PopOut<CollectReward2Args> {
 public:
  void Build(Node& root) override;
  void Init() override;
  void OpenWindow(const CollectReward2Args& args) override;
  void CloseWindow() override;

 private:
  enum class Report { None, ToTutorial };

  void ShowPanel();
  int FillSlots();
  // Hands over the bundle on show, if there is one, and runs its action.
  void Grant(Report report);

  PooledList<SingleRewardItem_Travel> slotPool;
  std::optional<CollectReward2Args> data;  // on show and not yet granted
  UIAnimBase* anim = nullptr;
  std::array<const Sprite*, 2> titleSprites{};  // ordinary, body parts
  Image* titleImg = nullptr;
  Text* titleTxt_ = nullptr;
  ScrollView* rect = nullptr;
};

}  // namespace orv
