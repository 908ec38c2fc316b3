// From nothing to the first frame of a late game's park, as the game starts once its splash screen has
// waited.

#include "app/game_root.h"
#include "bench/crowded_park.h"
#include "bench/frames.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/offscreen.h"
#include "state/save_load_manager.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

// The tables, the enciphered save, the main scene, and its first frame drawn with every picture it needs. The
// budget is 0.5 s.
void StartLateGame(benchmark::State& state) {
  const TemporaryFolder folder;
  const LogCapture quiet;
  {
    const Engine engine;
    StartCrowdedPark(folder.Path(), "release");
    SaveLoadManager::SaveData();
  }
  Offscreen screen(Screen().size);
  for ([[maybe_unused]] auto _ : state) {
    const Stopwatch stopwatch;
    Engine engine;
    Service<Folders>().data = folder.Path();
    GameRoot::StartInMainScene({.profile = "release"});
    const double started = stopwatch.Seconds();
    engine.Step(kFrameSeconds);
    DrawList list;
    list.Begin(TheScreen().size);
    DrawScene(list);
    const double batched = stopwatch.Seconds();
    screen.Draw(list);
    state.SetIterationTime(stopwatch.Seconds());
    // Where the time goes: loading and building, the first step and its batches, and the pictures and pixels.
    state.counters["start_ms"] = started * 1000;
    state.counters["frame_ms"] = (batched - started) * 1000;
    state.counters["draw_ms"] = (stopwatch.Seconds() - batched) * 1000;
  }
}
BENCHMARK(StartLateGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
