#include "app/main_scene.h"

#include "core/effects/floating_words_manager.h"
#include "core/effects/vfx_manager.h"
#include "devtools/developer_tools.h"
#include "state/game_manager.h"
#include "ui/framework/ads/ad_spot.h"
#include "ui/framework/animation/interface_effects.h"
#include "ui/framework/game_interface.h"
#include "ui/tutorial/tutorial_manager.h"
#include "world/build_park.h"
#include "world/scene/effects.h"

namespace orv {
namespace {

// What each layer builds on.
struct MainScene {
  Node& root;
  MainSceneStart& start;
  VFXManager& effects;
  FloatingWordsManager& floatingWords;
};

// The park and its camera, with the templates of its effects and of the floating text. Starts with `park`.
void AddPark(const MainScene& scene) {
  BuildPark(scene.root);
  RegisterParkEffects(scene.effects, scene.floatingWords);
}

// The HUD, the windows and their effects. Starts with `popOutRouter` and `canvases`.
void AddInterface(const MainScene& scene) {
  scene.root.AddChild("Interface").Add<GameInterface>();
  scene.root.AddChild("AdSpot").Add<AdSpot>();
  AddInterfaceEffects(scene.effects);
}

// Starts with `tutorial`.
void AddTutorial(const MainScene& scene) {
  auto& tutorial = scene.root.AddChild("TutorialManager").Add<TutorialManager>();
  scene.start.tutorial.Add(WhileAlive(tutorial, [&tutorial] { tutorial.Init(); }));
}

}  // namespace

void BuildMainScene(Node& root) {
  const MainScene scene{root, GameManager::Instance().mainSceneStart,
                        root.AddChild("VFXManager").Add<VFXManager>(),
                        root.AddChild("FloatingWordsManager").Add<FloatingWordsManager>()};
  AddPark(scene);
  AddInterface(scene);
  AddTutorial(scene);
  if (GameConfig().isCheatToolAllowed) AddDeveloperTools(root);
}

}  // namespace orv
