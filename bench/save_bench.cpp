#include <benchmark/benchmark.h>

#include "core/persistence/encrypt_decipher_tool.h"
#include "tests/support/finished_game.h"
#include "tests/support/saved_game.h"

namespace orv {
namespace {

// Everything owned and every task done, with a few hundred toys of the player's own making.
void PlayToTheEnd(SavedGame& game) {
  constexpr int kAssembledToys = 200;
  game.profile.isShuShuActive = false;
  game.Start();
  UnlockEverything();
  GainEverything();
  for (int toy = 0; toy < kAssembledToys; ++toy)
    Game().AddAssembledMH({1, 6, 13, 18, "小熊" + std::to_string(toy)});
  SaveLoadManager::SaveData();
}

// The budget is 3 ms.
void SerialiseAndEncipherSave(benchmark::State& state) {
  SavedGame game;
  PlayToTheEnd(game);
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(EncryptDecipherTool::Encrypt(SaveLoadManager::StateAsJson()));
  state.counters["bytes"] = static_cast<double>(SavedGame::SaveFile()->size());
}
BENCHMARK(SerialiseAndEncipherSave)->Unit(benchmark::kMillisecond);

// From the disk to the live state. The budget is 5 ms.
void LoadSave(benchmark::State& state) {
  SavedGame game;
  PlayToTheEnd(game);
  for ([[maybe_unused]] auto _ : state) SaveLoadManager::LoadData();
}
BENCHMARK(LoadSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
