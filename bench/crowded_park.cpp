#include "bench/crowded_park.h"

#include "app/game_root.h"
#include "app/main_scene.h"
#include "engine/platform/folders.h"
#include "engine/scene/scene.h"
#include "tests/support/full_park.h"
#include "world/light_ctrl.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {
namespace {

// Keeps the crowd at its size for as long as the measuring lasts.
class Usher : public Component {
 public:
  void Update() override {
    Park().ohManManager->maxWalkingNormalOhMan = kCrowd;
    const bool isDue = Time().frame % 4 == 0;
    if (isDue && std::ssize(Park().ohManManager->walkingOhMan) < kCrowd) Park().CreateWalkingOhMan();
    Park().ohManManager->maxWalkingNormalOhMan = 0;
  }
};

}  // namespace

void StartCrowdedPark(const std::string& dataFolder, const std::string& profile) {
  Service<Folders>().data = dataFolder;
  GameRoot::StartInMainScene({.profile = profile});
  FillPark();
  Game().progress.finishTutorials = {0, 1, 2, 3, 4, 5, 6};
  Game().progress.startOhManVisiting = true;
  Game().dailyNums.isContracted = Game().dailyNums.isSigned = true;
  TheScene().Load(TheScene().Index(), BuildMainScene);
  Park().GetNode().Add<Usher>();
  if (Park().light->isNight) Park().SwitchLight(false);
  // Long enough for the crowd to spread over the park.
  for (int step = 0; step < 1000; ++step) Engine::Current().Step(0.2f);
  Park().ShowNames(true);
}

}  // namespace orv
