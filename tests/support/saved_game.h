#pragma once

#include <optional>

#include "core/config/profile_loader.h"
#include "core/services/house_ads.h"
#include "core/services/local_reports.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/lifecycle.h"
#include "state/game_manager.h"
#include "state/save_load_manager.h"
#include "tests/support/time_zone.h"
#include "tests/support/virtual_clock.h"

namespace orv {

// The real manager on the shipped tables, with a save file and an empty main scene. It can be started any
// number of times over the same data folder and clock.
class SavedGame {
 public:
  static constexpr float kFrame = 0.05f;

  SavedGame() {
    Boot();
    clock.Install("2030-01-15T10:00:00");
    profile = LoadProfile("release");
    profile.isTutorial = false;
  }

  // A fresh engine with its services; a game that was running is dropped as if it were killed.
  void Boot() {
    engine.emplace();
    Service<Folders>().data = folder.Path();
    clock.Install();
    GameConfig() = profile;
    ProvideLocalReports();
    HouseAds::Provide();
  }

  // As far as the title screen.
  void Init() {
    Boot();
    Manager().StartInit();
  }
  static void EnterMainScene() { TheScene().Load(GameManager::kMainScene, nullptr); }
  void Start() {
    Init();
    EnterMainScene();
  }

  void Pass(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
      clock.Advance(kFrame);
      engine->Step(kFrame);
    }
  }

  void Away(double seconds) {
    Service<Lifecycle>().SetPaused(true);
    clock.Advance(seconds);
    Service<Lifecycle>().SetPaused(false);
  }

  static void Quit() { Service<Lifecycle>().Quit(); }
  static GameManager& Manager() { return GameManager::Instance(); }
  static std::optional<std::string> SaveFile() { return ReadFile(SaveLoadManager::SaveFilePath()); }

  ScopedTimeZone zone{"CST-8"};
  TemporaryFolder folder;
  VirtualClock clock;
  GameConfigData profile;
  std::optional<Engine> engine;
};

}  // namespace orv
