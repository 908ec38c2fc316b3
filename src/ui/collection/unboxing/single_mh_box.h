#pragma once

#include <vector>

#include "engine/base/math.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class AnimatorCallBack;
class Component;
class Timeline;
struct MHInfo;

// One blind box on its podium, and the show that the trigger "OpenBox" starts: it rattles, the lid bursts
// off, the toy leaps out, and its name, stars and stamp follow.
class SingleMHBox_OpenBox {
 public:
  static constexpr float kBurstTime = 1.5f;  // from the trigger
  // The relayed event comes once the stamp has landed, so that no tap cuts the toy's entrance short.
  static constexpr float kRevealedTime = 3.3f;

  // The rays go under `lights`, so that those of one box never cover the toy of another.
  void Build(Node& parent, Node& lights);
  // Closes the box over that toy, and puts it at its start, too small to see.
  void ResetBox(int mhId);
  // Whether the player has no other copy: the toy is theirs before its box is shown.
  bool IsNew() const;

  Animator* animator = nullptr;
  Node* mainBox = nullptr;
  AnimatorCallBack* controllerCallBack = nullptr;
  Image* mhBoxImg = nullptr;
  Node* coverImg = nullptr;
  const MHInfo* info = nullptr;

 private:
  bool IsHidden() const;
  void BuildLights(Node& lights);
  void BuildBoxAndToy(Node& parent);
  void BuildCaptions(Node& parent);
  void BuildSparks(Node& parent);

  // The show, in box_show.cpp.
  void Choreograph(Timeline& show) const;
  void Rattle(Timeline& show) const;
  void BurstOpen(Timeline& show) const;
  void Leap(Timeline& show) const;
  void Announce(Timeline& show) const;
  void Crown(Timeline& show) const;

  Image* mhImg = nullptr;
  Node* starPack = nullptr;
  std::vector<Image*> stars;
  Text* mhName = nullptr;
  Image* hiddenMark = nullptr;
  Node* startTrans = nullptr;
  Image* gotImg = nullptr;

  Node* shaker_ = nullptr;
  Node* box_ = nullptr;
  Component* breathing_ = nullptr;
  Node* toy_ = nullptr;
  Image* podium_ = nullptr;
  Image* lid_ = nullptr;
  Image* flyingLid_ = nullptr;
  Image* leak_ = nullptr;
  Image* aura_ = nullptr;
  Image* rays_ = nullptr;
  Image* rainbow_ = nullptr;
  Image* pull_ = nullptr;
  Image* shock_ = nullptr;
  Image* flare_ = nullptr;
  Image* thump_ = nullptr;
  Node* charge_ = nullptr;
  Node* confetti_ = nullptr;
  Node* fanfare_ = nullptr;  // what only a hidden toy gets
  Node* fireworks_ = nullptr;
  Image* secondShock_ = nullptr;
};

}  // namespace orv
