#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/allocations.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/draw_scene.h"

namespace orv {

inline constexpr float kFrameSeconds = 1.0f / 45;

// Wall-clock time since it was started.
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// Times stepping the present scene and turning it into batches.
inline void MeasureFrames(benchmark::State& state) {
  DrawList list;
  const auto frame = [&list] {
    Engine::Current().Step(kFrameSeconds);
    list.Begin(TheScreen().size);
    DrawScene(list);
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
  const int64_t before = AllocationCount();
  for ([[maybe_unused]] auto _ : state) frame();
  const int64_t allocations = AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["quads"] = static_cast<double>(list.Quads().size());
  state.counters["draw_calls"] = static_cast<double>(list.DrawCalls());
}

}  // namespace orv
