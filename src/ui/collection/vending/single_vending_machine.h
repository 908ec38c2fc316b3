#pragma once

#include <array>
#include <vector>

#include "engine/base/signal.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class Showcase;
struct HeartInfo;

// The machine in the vending window: its lights, boxes and cover during a draw, and the bar of hearts that
// leads to the next series. It stands in the centre of the screen.
class SingleVendingMachine : public Component {
 public:
  Image* mainBodyLight = nullptr;
  Node* drawBtnTrans = nullptr;  // these two are the window's
  Node* tripleDrawBtnTrans = nullptr;
  Button* selectModeBtn = nullptr;
  Button* listBtn = nullptr;
  std::array<Image*, 3> boxImgs{};
  Node* heartIconTrans = nullptr;

  void OnAttach() override;
  void Reset();
  void OpenWindow();

  // The boxes that the next draw delivers: one or three.
  void LoadBoxes(const std::vector<int>& series);
  void SetFinalAct(Action action) { finalAct = std::move(action); }
  // Four seconds to the final action.
  void StartAnim(bool isInject);

  void UpdateHeart(bool isAnim);
  // With animation it also announces a series that the hearts have reached.
  void UpdateUnlockSeries(bool isProgressAnim);

 private:
  void BuildCase(Node& body);
  void BuildLights(Node& body);
  void BuildDelivery(Node& body);
  void BuildHearts(Node& body);

  Routine StartCo();
  Routine FlashWhiteLight();
  void ResetWithAnim();
  void ScaleDrawButtons(float scale);

  void GetCurrentHeart();
  void ShowTarget();
  void ShowProgress(int hearts, int needed);
  void RunBar(int hearts, int needed, Action then);
  void Celebrate(int series);

  Animator* coverAnim = nullptr;
  std::array<Image*, 3> lights{};  // two that blink in turn, and the flash
  Action finalAct;
  Node* usedPar = nullptr;
  Image* modeImg = nullptr;
  const Sprite* questionMarkSprite = nullptr;
  Text* heartNumTxt = nullptr;
  Text* heartProgressTxt = nullptr;
  Image* heartProgressFill = nullptr;
  Node* heartProgressTrans = nullptr;
  const HeartInfo* info = nullptr;  // the target; null when no series is left
  std::vector<Tween> tweenList;
  Node* boxHighlighPar = nullptr;
  Node* body_ = nullptr;
  Showcase* showcase_ = nullptr;
  Node* busyNote_ = nullptr;
  Node* targetLock_ = nullptr;
};

// Stops the light's tweens and fades it up from nothing; or down, and then switches it off.
void FadeLightIn(Image& light, float seconds);
void FadeLightOut(Image& light, float seconds);

}  // namespace orv
