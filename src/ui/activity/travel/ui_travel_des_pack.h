#pragma once

#include "ui/activity/travel/single_travel_item.h"

namespace orv {

class GameData;

// A page of the travel window.
class UITravel_SubPack : public Component {
 public:
  virtual void CloseWindow();
  virtual void ShowPanel();
  virtual void Init();

 protected:
  GameData* gd = nullptr;
};

// The three destinations on offer, under today's count and the time to the next offers.
class UITravel_DesPack : public UITravel_SubPack {
 public:
  void OnAttach() override;
  void ShowPanel() override;
  void RefreshWindow();
  void CheckTravelItems();

 private:
  void ShowTimer(DateTime now);
  void ShowTodayTimes();

  Text* todayRemainingTxt = nullptr;
  Text* refreshingTimer = nullptr;
  DateTime travelRefreshTime;
  PooledList<SingleTravelItem> travelItems;
};

}  // namespace orv
