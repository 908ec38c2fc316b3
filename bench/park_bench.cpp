// A frame of the full park with its largest crowd.

#include "app/game_root.h"
#include "app/main_scene.h"
#include "bench/frames.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "tests/support/full_park.h"
#include "tests/support/log_capture.h"
#include "ui/framework/canvas_base.h"
#include "world/camera_move.h"
#include "world/light_ctrl.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr int kCrowd = 75;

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

void FullPark(benchmark::State& state) {
  const TemporaryFolder folder;
  const LogCapture quiet;
  Engine engine;
  Service<Folders>().data = folder.Path();
  GameRoot::StartInMainScene({.profile = "dev"});
  FillPark();
  TheScene().Load(TheScene().Index(), BuildMainScene);
  Park().GetNode().Add<Usher>();
  if (Park().light->isNight) Park().SwitchLight(false);
  // Long enough for the crowd to spread over the park.
  for (int step = 0; step < 1000; ++step) engine.Step(0.2f);
  ParkCamera().JumpTo({static_cast<float>(state.range(0)), 0});
  Park().ShowNames(true);
  for (Canvas* canvas : std::vector(Canvas::All()))
    canvas->GetNode().SetActive(state.range(1) && canvas->order == CanvasOrder::kHud);
  MeasureFrames(state);
  state.counters["visitors"] = static_cast<double>(Park().ohManManager->walkingOhMan.size());
}
BENCHMARK(FullPark)
    ->ArgNames({"x", "hud"})
    ->ArgsProduct({{-20, -10, 0, 10, 20}, {0}})
    ->Args({0, 1})
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace orv
