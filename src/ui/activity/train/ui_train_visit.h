#pragma once

#include <vector>

#include "core/time/date_time.h"
#include "ui/framework/window_base.h"

namespace orv {

class StationScene;

// The ticket with which the player sends the sightseeing train off.
class UITrainVisit : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;
  void CloseWindow() override;

  void OnClickStartTrain();

 private:
  void BuildTicket(Node& ticket);
  void SetBtnPack();
  void SetRefreshTimer();
  void ShowTimer(DateTime now);
  void StopTimer();
  void StartTrain();

  Text* ticketPriceTxt = nullptr;
  Text* nextTrainTimeTxt = nullptr;
  Text* trainCountTime = nullptr;
  DateTime ticketRefreshTime;
  Node* startTrainBtnPack = nullptr;
  StationScene* station_ = nullptr;
  std::vector<Node*> punches_;  // one for each run of the day
};

}  // namespace orv
