#pragma once

#include "core/events/mono_base.h"

namespace orv {

class LayoutEntry;
class NameLabel;

// The piggy bank by the gate, which fills by itself and is emptied with a tap. It stays hidden until it is
// unlocked and set up.
class PiggyBank : public MonoBase {
 public:
  void Build(const LayoutEntry& layout);
  void Init() override;
  // Its entrance: the camera turns to it, and it pops out of a puff of smoke.
  void Appear();

 private:
  void Empty();
  void ShowCount(bool isAnim);
  void ShowNumber(int coins);
  void Settle();

  NameLabel* coinNumTxt = nullptr;
  Node* maxMark = nullptr;
  int numCache = 0;
};

}  // namespace orv
