#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace orv {

class Slider;
class Text;
struct SceneLoad;

// Runs the opening scene: the splash screens, start-up, then the title and its bar while the main scene
// loads. The main scene comes on once the bar has ended and the age note is closed.
class StartScene : public Component {
 public:
  // The view sets all of these.
  Node* title = nullptr;   // scaled in second
  Node* title2 = nullptr;  // scaled in first
  Slider* slider = nullptr;
  Text* progressNum = nullptr;
  Component* boxAnimator = nullptr;  // off until the bar starts
  Text* versionTxt = nullptr;
  Node* rayCast = nullptr;  // keeps taps out until start-up is over
  Node* noteDetial = nullptr;
  Node* splash_studio = nullptr;
  Node* splash_taptap = nullptr;

  void UponLoadInOpeningScene();
  void OnClickAgeNote();
  void CloseNote();

 private:
  Routine SplashCo();
  void StartInit();
  void StartOpening();
  Routine PreloadCo();
  Routine TitleCo();
  void ActivateIfReady();

  std::shared_ptr<SceneLoad> asyncLoad;
  bool isPreloadOver = false;
};

}  // namespace orv
