#pragma once

#include <string>

#include "core/enums/window_type.h"
#include "core/time/date_time.h"
#include "state/records/activity_records.h"
#include "world/park_object.h"

namespace orv {

class Collider;
class SpriteRenderer;

// A building that is paid for once, rises over real time, and then opens a feature.
class TimedBuilding : public ParkObject {
 public:
  virtual void Build(const LayoutEntry& layout);

  WindowType windowType = WindowType::Null;
  SpriteRenderer* houseSprite = nullptr;
  int buildingIndex = 0;

  // The title of its deadline, and the mark of its countdown.
  std::string TheEventName() const;

  virtual void Init();
  void SetBuilding(TimedBuidingState stat);
  void ShowBuildingTimer(DateTime now);
  // Starts construction; the price is already paid.
  void BuildHouse();
  // Shows the building standing; the rules have already opened what it opens.
  void OnHouseBuildOver();
  void UponClickOnBuilding();

 protected:
  Collider* baseCollider = nullptr;
  Collider* houseCollider = nullptr;

 private:
  void OnTap() override { UponClickOnBuilding(); }
  TimedBuidingState& SavedStat() const;

  Node* site_ = nullptr;
  Node* scaffold_ = nullptr;  // holds the smoke
  NameLabel* buildTimerPack = nullptr;
};

}  // namespace orv
