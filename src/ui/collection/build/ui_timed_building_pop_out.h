#pragma once

#include "ui/collection/build/build_pop_out.h"

namespace orv {

// The offer for a timed building's plot: what it does, what it costs, and how long it takes.
class UITimedBuilding_PopOut : public BuildPopOut {
 public:
  void Build(Node& root) override;
  void CloseWindow() override;

 private:
  void ShowContent(int type) override;
  void OnClickBuyBtn() override;

  Image* houseImg = nullptr;
  Text* funcTxt = nullptr;
  Text* durationTxt = nullptr;
  Text* hintText = nullptr;
  const TimedBuildingInfo* info = nullptr;
};

}  // namespace orv
