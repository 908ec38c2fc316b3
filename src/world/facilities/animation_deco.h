#pragma once

#include "world/facilities/deco_base.h"
#include "world/visitors/oh_man_states.h"

namespace orv {

class OhManBase;

// A ride. By day passing visitors join its short queue and play one at a time, and each play pays a few
// coins.
class AnimationDeco : public DecoBase {
 public:
  void Build(const LayoutEntry& layout) override;

  std::vector<OhManBase*> inQOhMan;  // head first
  bool isOhManPlaying = false;       // from the head's turn until it gets off

  bool HasVacancy() const;
  void JumpInQueue(OhManBase& ohman);

 protected:
  // The rider is drawn `riderOffset` above the facility's own depth.
  AnimationDeco(OhManAnimationStat playStat, int riderOffset)
      : playStat_(playStat), riderOffset_(riderOffset) {}

  virtual void ShowInUse(bool /*inUse*/) {}

 private:
  void WalkToSpot(size_t place);
  void CheckPlay();
  void OhManPlay(OhManBase& ohman);
  void OhManLeaveQ(OhManBase& ohman);
  void FinishPlay(OhManBase& ohman);
  void LootCoin();

  OhManAnimationStat playStat_;
  int riderOffset_;
  // Places in the park.
  Vec2 offBorardTrans{0, 0};
  Vec2 animTransPos{0, 0};
  Vec2 coinPT{0, 0};
  std::vector<Vec2> queueTrans;
};

}  // namespace orv
