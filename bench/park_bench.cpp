// A frame of the full park with its largest crowd.

#include "bench/crowded_park.h"
#include "bench/frames.h"
#include "engine/platform/files.h"
#include "engine/scene/canvas.h"
#include "tests/support/log_capture.h"
#include "ui/framework/canvas_base.h"
#include "world/camera_move.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {
namespace {

void FullPark(benchmark::State& state) {
  const TemporaryFolder folder;
  const LogCapture quiet;
  const Engine engine;
  StartCrowdedPark(folder.Path());
  // Moves the camera only after the crowd has spread, as StartCrowdedPark rebuilds the scene.
  ParkCamera().JumpTo({static_cast<float>(state.range(0)), 0});
  // Walks a copy, so that switching a canvas may alter the list itself. With hud 0 every canvas
  // goes off; with 1 only those of the HUD's order stay on.
  for (Canvas* canvas : std::vector(Canvas::All()))
    canvas->GetNode().SetActive(state.range(1) && canvas->order == CanvasOrder::kHud);
  MeasureFrames(state);
  state.counters["visitors"] = static_cast<double>(Park().ohManManager->walkingOhMan.size());
}
// Six runs: five camera places without the HUD, and x = 0 with it. The fixed count spares the
// library its search for one, which would repeat the slow start.
BENCHMARK(FullPark)
    ->ArgNames({"x", "hud"})
    ->ArgsProduct({{-20, -10, 0, 10, 20}, {0}})
    ->Args({0, 1})
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
