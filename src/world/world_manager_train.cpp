// The three legs of a train ride, as the park shows them.

#include "core/audio/play_sam.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "state/game_manager.h"
#include "world/park_sounds.h"
#include "world/routes.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr float kDriveSeconds = 8;
constexpr int kPassengers = 15;
constexpr float kSecondsPerPassenger = 0.2f;
constexpr int kTutorialTrainLeft = 4;

}  // namespace

void WorldManager::ParkTrain() {
  train->SetActive(false);
  train->At(_routeManager->trainPos[RouteManager::kTrainStart]);
}

void WorldManager::TrainIn(Action finalAct) {
  FunctionScript::PlaySAM(ParkSound::TrainIn);
  // Ends a drive still under way, so that two moves do not pull at the train together.
  tween::Kill(*train);
  // Every arrival starts from the same place, wherever the last drive left the train.
  ParkTrain();
  train->SetActive(true);
  tween::Move(*train, _routeManager->trainPos[RouteManager::kStation], kDriveSeconds)
      .SetEase(Ease::OutCubic)
      .OnComplete(std::move(finalAct));
}

void WorldManager::TrainOut(Action finalAct) {
  FunctionScript::PlaySAM(ParkSound::TrainOut);
  tween::Kill(*train);
  // The train leaves from where it stands, with no jump to a starting point.
  tween::Move(*train, _routeManager->trainPos[RouteManager::kTrainExit], kDriveSeconds)
      .SetEase(Ease::InCubic)
      .OnComplete([this, finalAct] {
        GameManager::Instance().tutorialManager->TryExcuteTutorialStep(kTutorialTrainLeft, 0);
        // The train is parked before finalAct runs, so a finalAct that calls TrainIn is not undone
        // by the parking.
        ParkTrain();
        if (finalAct) finalAct();
      });
}

void WorldManager::TrainOffBoard(Action finalAct) {
  // A new unloading replaces the one in progress, whose remaining passengers and finalAct are
  // dropped.
  offBoardCo.Stop();
  offBoardCo = StartRoutine(OffBoardCo(std::move(finalAct)));
}

Routine WorldManager::OffBoardCo(Action finalAct) {
  // 15 passengers at 0.2 seconds each take about 3 seconds. The wait also follows the last one, so
  // finalAct comes a moment after it.
  for (int i = 0; i < kPassengers; ++i) {
    CreateOffBoardOhMan();
    co_await Seconds(kSecondsPerPassenger);
  }
  if (finalAct) finalAct();
}

}  // namespace orv
