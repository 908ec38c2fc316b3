#pragma once

#include <array>
#include <map>
#include <string>

#include "core/enums/park_enums.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orv {

class LayoutEntry;
class Puppet;

// What a visitor is seen doing. Kan is looking around; the last three are the plays at the rides.
enum class OhManAnimationStat { Null, Idle, Run, Jump, Kan, Walk, HHT, BBC, YYY };

// A visitor's looks: who it is, which way it faces, and the clip for each thing it does.
class OhManSkeleton : public Component {
 public:
  explicit OhManSkeleton(Puppet& figure) : puppet(figure) {}
  void ReadClips(const LayoutEntry& clips);

  Puppet& puppet;
  OHManClass m_Class = OHManClass::Null;
  int famous = 0;
  bool isFacingRight = false;  // right and up, the one way that shows its back

  void SetClass(OHManClass ohManClass);
  void SetFamous(int id) { famous = id; }
  bool IsNormal() const;

  // Turns without breaking its stride.
  void TurnFacing(bool isRight, bool isUp);
  // `pace` is how fast a walk or a run plays.
  void StartAnim(OhManAnimationStat stat, float pace);

  void ChangeTintColor(Color tint);
  void FadeToTransparent(float duration);

 private:
  const std::string& ClipName() const { return clips_.at(playing_)[isFacingRight]; }

  std::map<OhManAnimationStat, std::array<std::string, 2>> clips_;  // from the front, and from behind
  OhManAnimationStat playing_ = OhManAnimationStat::Idle;
};

}  // namespace orv
