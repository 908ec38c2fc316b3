#include <benchmark/benchmark.h>

#include "core/config/dbase.h"
#include "engine/engine.h"

namespace orv {
namespace {

// All 31 data files, from disk to the views. The budget is 20 ms.
void LoadAllTables(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Engine engine;
    DBase::Init();
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
