#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "ui/activity/famous/famous_profile.h"
#include "ui/framework/pop_out_window.h"
#include "ui/framework/ui_anim_base.h"

namespace orv {

// The entrance of a famous visitor's details: the title drops, the figure springs up, the texts follow.
class UIAnim_FamousPopOut : public UIAnimBase {
 public:
  static constexpr float titleOriginalY = 700;

  Node* centerParTrans = nullptr;
  Group* title = nullptr;
  Image* rayLight = nullptr;
  Button* closeBtn = nullptr;
  // Each text fades together with what it stands on.
  Group* nameTxt = nullptr;
  Group* powerTxt = nullptr;
  Group* storyTxt = nullptr;
  Group* hintTxt = nullptr;

  void StartAnim() override;

 private:
  Routine Enter();

  std::vector<Tween> tweenList;
};

// One famous visitor's details, in a blaze of light. A tap anywhere closes it.
class UIFamousRecruit_PopOut : public PopOut<IDAndActArgs> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const IDAndActArgs& args) override;
  void CloseWindow() override;

 private:
  FamousProfile profile_;
  UIAnimBase* uiAnim = nullptr;
  Action finishAct;
};

}  // namespace orv
