#pragma once

#include "core/events/mono_base.h"
#include "core/time/date_time.h"
#include "ui/framework/parts_fwd.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/widgets/reward_slot.h"

namespace orv {

struct TravelInfo;
struct TravelProgress;

// One destination as a postcard: its picture on the left and, on the right, what the trip brings or, once
// that is claimed, what the travellers wrote home.
class SingleTravelItem : public MonoBase {
 public:
  Action startTravelAct;

  void OnAttach() override;
  void Init() override;
  // `slot` is a position in ProgressInfo::travelProgress.
  void ShowItem(int slot, bool isAnim);
  void ShowTimer(DateTime now);

 private:
  void BuildPicture(Node& side);
  void BuildRewards(Node& side);
  void BuildTravellers(Node& side);
  TravelProgress& progress() const;
  void ShowState();
  void ShowtheReward();
  void OnClickFuncBtn();
  void StartTravel();
  void ClaimReward();

  int slot_ = 0;
  const TravelInfo* info = nullptr;
  Image* desImg = nullptr;
  Image* frameBG = nullptr;
  Node* desNamePack = nullptr;
  Text* desNameTxt = nullptr;
  Node* timerPack = nullptr;
  Text* timerTxt = nullptr;
  Image* finishTravelHintOnImg = nullptr;
  Text* durationTxt = nullptr;
  Node* rewardPack = nullptr;
  Node* possibleRewardPack = nullptr;
  PooledList<SingleRewardItem_Travel> rewardItems;
  SingleRewardItem_Travel* possibleReward_ = nullptr;
  Text* storyTxt = nullptr;
  TextButton* funcBtn = nullptr;
  Node* travellingHint = nullptr;
  Component* beckoning_ = nullptr;
  RowFlash* shine_ = nullptr;
};

}  // namespace orv
