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

// Pixels painted per pixel of the screen, before what is hidden is left out: what a software rasteriser pays
// for. A light batch paints the whole screen once, its glows on a smaller picture aside.
inline double Coverage(const DrawList& list) {
  double painted = list.PaintedArea(list.Quads().size());
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.kind == DrawList::Batch::Kind::Light)
      painted += double{batch.clip.Width()} * batch.clip.Height();
  }
  return painted / (double{TheScreen().size.x} * TheScreen().size.y);
}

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
  state.counters["coverage"] = Coverage(list);
}

}  // namespace orv
