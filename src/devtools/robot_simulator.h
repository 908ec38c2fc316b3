#pragma once

#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace orv {

struct TaskInfo;

// Plays the economy on the live state to show how fast a player gets on: each frame that it is switched on
// stands for 20 seconds of play. It draws while it has tickets, claims and buys tasks, takes the income, and
// logs one line a cycle. Everything it does is saved like the player's own.
class RobotSimulator : public Component {
 public:
  static constexpr int kCycleSeconds = 20;

  bool isSimulate = false;
  int playTime = 0;    // seconds
  int trainCount = 0;  // seconds to the next train income
  int trainTimes = 0;
  bool isTutorial = false;         // the starting tickets have been given
  OrderedMap<int, int> stuckTime;  // task id to the cycles it could not be afforded
  std::string s;                   // this cycle's line
  const TaskInfo* info = nullptr;  // the task in hand

  void OnAttach() override;
  void Update() override;

  void RunCycle();
  // Logs the tasks that held the bot up for two cycles or more.
  void PrintStuck() const;
  void CheckPutMH() {}

 private:
  void DrawBoxes();
  void ClaimReadyTasks();
  void TryOpenTasks();
  void CollectIncome();
  void FinishTask(int slot);
};

}  // namespace orv
