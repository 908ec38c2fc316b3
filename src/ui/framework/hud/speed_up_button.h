#pragma once

#include "core/events/mono_base.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// Held for half a second, it runs the game three times as fast while its energy lasts.
class SpeedUpButton : public MonoBase {
 public:
  void OnAttach() override;
  void Init() override;
  void Update() override;

  void OnPressSpdUpBtn();
  void OnReleaseSpdUpBtn();

 private:
  void BuildBar();
  void BuildEffect();
  void BeginSpeedUp();
  void OfferRefill();
  void RefreshBar();

  Image* bottomPanelProgressFill = nullptr;
  Node* spdUpEffect = nullptr;
  bool pressingSpdUpBtn = false;
  bool isSpdUp = false;
  float holdOnDuration = 0;
};

}  // namespace orv
