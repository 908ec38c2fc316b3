#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/services/report_services.h"
#include "core/time/game_time.h"
#include "engine/base/dice.h"
#include "engine/engine.h"
#include "state/game_manager.h"
#include "state/modifiers/func_modifer_base.h"
#include "state/rules/achievement_system.h"
#include "state/timers/timer_func_base.h"
#include "tests/support/log_capture.h"
#include "tests/support/time_zone.h"

namespace orv {

// Stands in for the park, the tutorial and the windows, and notes what the rules ask of them.
class FakeScreen : public Object, public ParkPort, public TutorialPort, public WindowsPort {
 public:
  std::vector<std::string> calls;
  OrderedMap<int, PlotMark> houseMarks, decoMarks;
  WindowType openWindow = WindowType::Null;
  Action endOfTrainLeg;

  void SetHouse(int type) override { Note("house", type); }
  void BuildDeco(int, int decoId, bool, bool) override { Note("deco", decoId); }
  void ShowHouseMark(int type, PlotMark mark) override { houseMarks[type] = mark; }
  void ShowDecoMark(int type, PlotMark mark) override { decoMarks[type] = mark; }
  void SpawnOhMan(OHManClass staff) override { Note("staff", static_cast<int>(staff)); }
  void OnHouseBuildOver(int index) override { Note("built", index); }
  void SwitchLight(bool) override { calls.push_back("light"); }
  void CreateABalloon(bool isNormal) override { calls.push_back(isNormal ? "balloon" : "special balloon"); }
  void TrainIn(Action done) override { endOfTrainLeg = done; }
  void TrainOffBoard(Action done) override { endOfTrainLeg = done; }
  void TrainOut(Action done) override { endOfTrainLeg = done; }
  void ExcuteTutorialStepSection(int index) override { Note("section", index); }
  void StartADialog(const std::string& content, Action) override { calls.push_back(content); }
  bool IsWindowOpen(WindowType type) const override { return type == openWindow; }
  bool IsAnyWindowOpen() const override { return openWindow != WindowType::Null; }

 private:
  void Note(const char* what, int number) { calls.push_back(what + (' ' + std::to_string(number))); }
};

// A game without a screen or a save file, on a clock that the test moves. Fill the tables (DBase::Init() for
// the shipped ones), then call BeginGame().
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    Service<GameClock>().utcSource = [this] { return utcNow; };
    Random().Seed(7);
  }

  void BeginGame() {
    GameManager& manager = GameManager::Instance();
    manager.worldManager.Attach(screen);
    manager.tutorialManager.Attach(screen);
    manager.windows.Attach(screen);
    std::string startLog;
    DBase::InitAllTimerFunc(startLog);
    DBase::InitAllFuncModifer(startLog);
    Game().Init();
    AchievementSystem::Init();
    Game().progress.Init();
    Game().progress.SetTaskDetector();
    Game().dailyNums.TryResetNums();
    manager.InitTrainStat();
  }

  // Moves the clock, forwards or back, and lets it tick once: as on coming back to the game.
  void Skip(double seconds) {
    utcNow = utcNow.AddSeconds(seconds);
    GameManager::Instance().countSystem->Tick();
  }

  // The arguments of every such event from now on.
  template <class Arg>
  std::vector<Arg>& Heard(EventKey<Arg> event) {
    auto heard = std::make_shared<std::vector<Arg>>();
    EventManager::RegisterEvent(event, screen, [heard](const Arg& args) { heard->push_back(args); });
    return *heard;
  }
  // How often an event without an argument is sent from now on.
  int& Heard(EventKey<> event) {
    auto count = std::make_shared<int>();
    EventManager::RegisterEvent(event, screen, [count] { ++*count; });
    return *count;
  }

  ScopedTimeZone zone{"UTC0"};
  DateTime utcNow = *DateTime::FromParts({2030, 1, 15, 10, 0, 0}, DateTimeKind::Utc);
  LogCapture log;
  Engine engine;
  FakeScreen screen;
};

}  // namespace orv
