// Windows over the full park: how long each takes to come up the first time, and what a frame costs with it
// open.

#include <algorithm>

#include "bench/crowded_park.h"
#include "bench/frames.h"
#include "bench/windows.h"
#include "engine/platform/files.h"
#include "engine/render/offscreen.h"
#include "engine/render/screen.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

// From the event to the pixels of the first frame that shows it, with its pictures loaded and uploaded. The
// park and the HUD have been drawn before, as in a running game. The budget is 45 ms.
void FirstOpening(benchmark::State& state, const Opening& opening) {
  Offscreen screen(Screen().size);
  for ([[maybe_unused]] auto _ : state) {
    const TemporaryFolder folder;
    const LogCapture quiet;
    const Engine engine;
    StartCrowdedPark(folder.Path());
    DrawList list;
    const auto frame = [&] {
      Engine::Current().Step(kFrameSeconds);
      list.Begin(TheScreen().size);
      DrawScene(list);
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
      frame();
      screen.Draw(list);
    }
    const Stopwatch stopwatch;
    opening.open();
    frame();
    state.counters["cpu_ms"] = stopwatch.Seconds() * 1000;
    screen.Draw(list);
    state.SetIterationTime(stopwatch.Seconds());
    // The same drawing again, its pictures loaded: what software rendering alone costs.
    const Stopwatch again;
    screen.Draw(list);
    state.counters["redraw_ms"] = again.Seconds() * 1000;
    if (!IsShown(opening)) state.SkipWithError("it did not open");
  }
}

// Stepping and batching the full park, the HUD and the window. The budget is 1.5 ms.
void FrameWithWindow(benchmark::State& state, const Opening& opening) {
  const TemporaryFolder folder;
  const LogCapture quiet;
  const Engine engine;
  StartCrowdedPark(folder.Path());
  opening.open();
  Engine::Current().Step(kFrameSeconds);
  if (!IsShown(opening)) return state.SkipWithError("it did not open");
  MeasureFrames(state);
}

const bool registered = [] {
  for (const Opening& opening : Openings()) {
    benchmark::RegisterBenchmark(("FirstOpening/" + opening.name).c_str(), FirstOpening, opening)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly()
        ->ComputeStatistics("max", [](const std::vector<double>& times) { return std::ranges::max(times); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FrameWithWindow/" + opening.name).c_str(), FrameWithWindow, opening)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace orv
