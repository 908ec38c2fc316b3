#pragma once

#include <vector>

#include "core/const/lookup.h"
#include "engine/motion/tween.h"
#include "world/park_object.h"
#include "world/visitors/oh_man_skeleton.h"
#include "world/visitors/oh_man_states.h"

namespace orv {

class AnimationDeco;
class Collider;
class SortingOrder_OhMan;
class SpeechBubble;
class TriggerBody;
struct BubbleInfo;

enum class OhManClickingStat { Null, Bubble };

// One visitor. It walks the route that the spawner gave it, pays at the gate, steps aside for the rides, and
// may carry a bubble that the player taps for a reward or an event.
class OhManBase : public ParkObject {
 public:
  static constexpr float ohManSpeed = 1;

  // One of each state, shared by every visitor.
  static inline const OhManIdleState IdleStat;
  static inline const OhManJumpState JumpStat;
  static inline const OhManWalkState WalkStat;
  static inline const OhManRunState RunStat;
  static inline const OhManKanState KanState;
  static inline const OhManHHTState HHTState;
  static inline const OhManBBCState BBCState;
  static inline const OhManYYYState YYYState;
  static constexpr auto _stats = MakeLookup<OhManAnimationStat, const OhManState*>({
      {OhManAnimationStat::Idle, &IdleStat},
      {OhManAnimationStat::HHT, &HHTState},
      {OhManAnimationStat::BBC, &BBCState},
      {OhManAnimationStat::YYY, &YYYState},
      {OhManAnimationStat::Jump, &JumpStat},
      {OhManAnimationStat::Walk, &WalkStat},
      {OhManAnimationStat::Run, &RunStat},
      {OhManAnimationStat::Kan, &KanState},
  });

  void Build(const LayoutEntry& layout);

  OhManSkeleton* animCtrl = nullptr;
  OhManAnimationStat currentAnimState = OhManAnimationStat::Null;
  OhManClickingStat mClickingStat = OhManClickingStat::Null;
  Action animFinishAct;  // runs once, when a play at a ride is over
  bool isInQ = false;    // from joining a queue until the end of the play
  bool isPlaying = false;
  bool isEnterthePark = false;

  void WalkAlong(const std::vector<Vec2>& pts, Action finalAct);
  void WalkTo(Vec2 pt, Action finalAct);
  // Leaves the present state and enters `stat`; Null only leaves.
  void SwitchStat(OhManAnimationStat stat);
  // Hiding it ends its route without the route's final action.
  void SetActive(bool isActive);

  // Stands still until it is released.
  void Hold();
  void Release(OhManAnimationStat stat);
  // Neither held nor away at a ride, so a jump or a look around may pause it and send it on again.
  bool IsOnItsWay() const { return !isHeld_ && !isAside_; }

  void ConsiderPlaying(AnimationDeco& ride);
  void Mount(Vec2 seat, int sortingOrder);
  // Gets off at `exit`, and walks back to where it left its route.
  void FinishPlay(Vec2 exit);
  void ThrowCoinTo(const Node& parkGatePigBank);

  void SetClickingStat(OhManClickingStat stat);

  // For the states: they pause the route and start the clip.
  void EnterJumpState();
  void EnterKanState();
  // How fast a walk or a run plays.
  float Pace() const { return moveSpeed / ohManSpeed; }

 private:
  OhManAnimationStat Gait() const { return isHighSpd ? OhManAnimationStat::Run : OhManAnimationStat::Walk; }
  void TurnAlong(Vec2 heading);
  void PlaceAt(Vec2 pt);
  void CreatePickUp(const Node& target);

  void OnTap() override;
  void ShowBubble();
  void HideBubble();
  void StartEvent();
  void GrantBubble();

  Collider* collider = nullptr;
  TriggerBody* body_ = nullptr;
  SortingOrder_OhMan* sorting_ = nullptr;
  SpeechBubble* bubblePt = nullptr;
  const BubbleInfo* info = nullptr;
  Node* coinPickUp = nullptr;

  Sequence mSequence;
  Tween step_;
  float moveSpeed = ohManSpeed;
  bool isHighSpd = false;  // it runs on this walk
  Vec2 heading_{0, 0};     // of the present leg of the route
  Vec2 playBackPos{0, 0};
  std::vector<int> playedDeco;
  bool isHeld_ = false;
  bool isAside_ = false;  // from joining a queue until it is back on its route
};

}  // namespace orv
