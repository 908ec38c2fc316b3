#pragma once

#include "core/time/date_time.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

// Shows how far a construction has come, and offers a video that brings its end closer.
class UISpdUpBuiding_PopOut : public PopOut<TimedBuildingInfo> {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow(const TimedBuildingInfo& building) override;
  void CloseWindow() override;

  void OnWatchADBtn();

 private:
  std::string TheEventName() const;
  void ShowTimer();

  Text* nameTxt = nullptr;
  Image* houseImg = nullptr;
  ProgressBar* Slider = nullptr;
  Text* remainTimeTxt = nullptr;
  const TimedBuildingInfo* info = nullptr;
};

}  // namespace orv
