// Resident memory of the game with every window opened once, and over eight hours of play after that. Run it
// by itself (--benchmark_filter=Memory): what other benchmarks leave behind would count too.

#include <unistd.h>

#include <fstream>

#include "bench/crowded_park.h"
#include "bench/frames.h"
#include "bench/windows.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_library.h"
#include "tests/support/virtual_clock.h"

namespace orv {
namespace {

constexpr int kHours = 8;
// Coarse steps keep eight hours of play within minutes; a drawing every few seconds keeps the pictures in
// use.
constexpr float kStep = 0.2f;
constexpr int kStepsADrawing = 25;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  statm >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The budget is 250 MB above an empty window, and no growth over the hours.
void Memory(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Offscreen screen(Screen().size);
    DrawList list;
    list.Begin(Screen().size);
    screen.Draw(list);
    const double emptyWindow = ResidentMegabytes();

    const TemporaryFolder folder;
    const LogSink quiet([](LogLevel, std::string_view) {});
    VirtualClock clock;
    const Engine engine;
    clock.Install("2030-01-15T10:00:00");
    StartCrowdedPark(folder.Path());
    const auto frame = [&](float seconds) {
      clock.Advance(seconds);
      Engine::Current().Step(seconds);
      list.Begin(TheScreen().size);
      DrawScene(list);
      Service<SpriteLibrary>().TrimTextures();
    };
    for (int drawing = 0; drawing < 3; ++drawing) {
      frame(kFrameSeconds);
      screen.Draw(list);
    }
    state.counters["park_MB"] = ResidentMegabytes() - emptyWindow;
    for (const Opening& opening : Openings()) {
      opening.open();
      for (int drawing = 0; drawing < 3; ++drawing) {
        frame(kFrameSeconds);
        screen.Draw(list);
      }
      CloseEverything();
      frame(kFrameSeconds);
    }
    const double everyWindow = ResidentMegabytes();
    state.counters["empty_window_MB"] = emptyWindow;
    state.counters["above_empty_MB"] = everyWindow - emptyWindow;
    state.counters["pictures_MB"] = static_cast<double>(Service<SpriteLibrary>().LoadedBytes()) / (1 << 20);

    double afterHalf = 0;
    for (int hour = 1; hour <= kHours; ++hour) {
      for (int step = 0; step < RoundToInt(3600 / kStep); ++step) {
        frame(kStep);
        if (step % kStepsADrawing == 0) screen.Draw(list);
      }
      if (hour == kHours / 2) afterHalf = ResidentMegabytes();
    }
    state.counters["growth_8h_MB"] = ResidentMegabytes() - everyWindow;
    state.counters["growth_last_4h_MB"] = ResidentMegabytes() - afterHalf;
  }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orv
