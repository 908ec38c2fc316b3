// The furnishings that a room gains with its levels.
#pragma once

#include "ui/framework/pop_out_window.h"
#include "ui/framework/widgets/pooled_list.h"

namespace orv {

class ImageExtent;

// One furnishing in a frame: a dim shape until its level has been bought.
class SingleItemSlot_RoomAcc : public Component {
 public:
  Action _onClickBtnAct;

  void OnAttach() override;
  void ShowRoomAcc(const MHRoomInfo& info, bool isPurchased);
  void OnClickBtn();

 private:
  Image* frameImg = nullptr;
  ImageExtent* iconImg = nullptr;
  Text* levelTxt_ = nullptr;
};

// All the furnishings of one house. The roof decoration stays a surprise.
class UIRoomAccList_PopOut : public PopOut<HouseInfo> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const HouseInfo& houseInfo) override;

 private:
  PooledList<SingleItemSlot_RoomAcc> roomAccs;
  ProgressBar* progress_ = nullptr;
};

// One furnishing, with what its level adds to the one before.
class UIRoomAccInfo_Popout : public PopOut<MHRoomInfo> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const MHRoomInfo& info) override;

 private:
  ImageExtent* iconImg = nullptr;
  Text* nameTxt = nullptr;
  Text* moneyTxt = nullptr;
  Text* ticketTxt = nullptr;
  Text* levelRewardNumTxt = nullptr;
};

}  // namespace orv
