#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class AudioSource;

// The machine's luck gauge and its button. While that is held, the player's luck points flow in, faster and
// faster; let go before the gauge is full and they all come back.
class LuckInjector : public Component {
 public:
  explicit LuckInjector(Image& bodyLight) : bodyLight_(bodyLight) {}

  void OnAttach() override;
  void LateUpdate() override;
  void Reset();
  void PressOnInjectBtn();
  void ReleaseInjectBtn();

 private:
  static constexpr float injectSpd = 5;  // points a second at first; at most twice that
  static constexpr float injectAcc = 5;

  Routine Inject();
  void ReleaseInjectBtn_Full();
  void EndInjection(int sound);
  void StopFillSound();

  bool isInjecting = false;
  RoutineHandle injectCoroutine;
  Ref<AudioSource> fillAudioSource;
  Image* injectHighLight = nullptr;
  Image& bodyLight_;
  ProgressBar* gauge_ = nullptr;
  Text* words_ = nullptr;
  TextButton* button_ = nullptr;
  Node* clover_ = nullptr;
  Node* fullGlow_ = nullptr;
  Particles* stream_ = nullptr;
};

}  // namespace orv
