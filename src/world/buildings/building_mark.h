#pragma once

#include "state/ports/park_port.h"
#include "world/park_object.h"

namespace orv {

enum class BuildState { Lock = 0, Buildable = 1 };

// A plot with a padlock over it while it is locked, and a plus once the player can pay for it.
class BuildingMark : public ParkObject {
 public:
  Node* Lockmark = nullptr;
  Node* addMark = nullptr;
  BuildState buildingStat = BuildState::Lock;

  void ShowMark(PlotMark mark);
  void ShowLock() { ShowMark(PlotMark::Lock); }
  void ShowAdd() { ShowMark(PlotMark::Add); }
  void HideAllMark() { ShowMark(PlotMark::None); }

 protected:
  // The colour of the name in a locked plot's hint.
  static constexpr char kHintColor[] = "EE3333";

  void BuildMarks(const LayoutEntry& layout);
};

}  // namespace orv
