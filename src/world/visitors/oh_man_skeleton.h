#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/enums/park_enums.h"
#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace orv {

class LayoutEntry;
class Puppet;

// A handler for the end of a clip, registered while one state lasts.
struct AnimCompleteDelegate {
  Action handler;
  Signal<>::Id id = 0;  // 0 while it is not registered
};

// A visitor's looks: who it is, which way it faces, and the clip for each thing it does.
class OhManSkeleton : public Component {
 public:
  using Views = std::array<std::string, 2>;  // from the front, and from behind

  explicit OhManSkeleton(Puppet& figure) : puppet(figure) {}
  void ReadClips(const LayoutEntry& clips);

  Puppet& puppet;
  bool isFacingRight = false;  // right and up, the one way that shows its back
  OHManClass m_Class = OHManClass::Null;
  int famous = 0;
  // The visitor's resume step and play-finished step.
  AnimCompleteDelegate ContinueWalkDelegate, CustomAnimCompleteDelegate;
  Views walkAnimName, runAnimName, jumpAnimName, kanAnimName, idleAnimName;
  std::string HHTAnimName, BBCAnimName, YYYAnimName;  // a play at a ride is seen from the front only
  std::string_view currentAnim;                       // one of the names above

  void SetSkin(const std::string& skinName);
  // Turns without breaking its stride.
  void TurnFacing(bool isRight, bool isUp);
  void SetSortingOrder(int order);

  // `pace` is how fast a walk or a run plays.
  void StartIdleAnim();
  void StartWalkAnim(float pace);
  void StartRunAnim(float pace);
  void StartJumpAnim();
  void StartKanAnim();
  void StartHHTAnim();
  void StartBBCAnim();
  void StartYYYAnim();

  void AddCompleteDelegate(AnimCompleteDelegate& delegate);
  void RemoveCompleteDelegate(AnimCompleteDelegate& delegate);

  void SetClass(OHManClass ohManClass);
  void SetFamous(int id) { famous = id; }
  bool IsNormal() const;

  void ChangeTintColor(Color tint);
  void FadeToTransparent(float duration);

 private:
  void StartClip(const Views& views, bool loop, float pace);
  void StartClip(const std::string& clip);
  void Play(std::string_view clip, bool loop, float pace);

  const Views* byFacing_ = &idleAnimName;  // what plays now, unless it is a play at a ride
};

}  // namespace orv
