#pragma once

#include "core/enums/park_enums.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace orv {

// What floats over an empty plot: nothing, a padlock, or a plus once the player can pay.
enum class PlotMark { None, Lock, Add };

// What the rules ask of the park. The saved state is already up to date when a call is made.
class ParkPort {
 public:
  virtual ~ParkPort() = default;

  // Redraws the house of a series: its level or its toys have changed.
  virtual void SetHouse(int /*type*/) {}
  virtual void BuildDeco(int /*type*/, int /*decoId*/, bool /*isAnim*/, bool /*isNeedFocus*/) {}
  virtual void ShowHouseMark(int /*type*/, PlotMark) {}
  virtual void ShowDecoMark(int /*type*/, PlotMark) {}

  // A new member of staff steps out of the visitor house.
  virtual void SpawnOhMan(OHManClass) {}
  // The construction time of a timed building is up.
  virtual void OnHouseBuildOver(int /*buildingIndex*/) {}
  virtual void SwitchLight(bool /*isAnim*/) {}
  virtual void CreateABalloon(bool /*isNormal*/) {}
  // Where the gate's takings fly from, as a fly-in's start point.
  virtual Vec2 GateCoinPoint() { return {0, 0}; }

  // The three legs of a train ride. Each runs its action, which may be empty, when it is over.
  virtual void TrainIn(Action /*finalAct*/) {}
  virtual void TrainOffBoard(Action /*finalAct*/) {}
  virtual void TrainOut(Action /*finalAct*/) {}
};

}  // namespace orv
