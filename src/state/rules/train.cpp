// The sightseeing train's cycle. The park plays each leg of a ride and reports when it is over.

#include <memory>

#include "core/events/event_manager.h"
#include "engine/engine.h"
#include "state/features/train_ride.h"
#include "state/game_manager.h"
#include "state/rules/schedule.h"

namespace orv {
namespace {

// The states hold no data of their own; the current one is kept in the saved progress, so a single
// object of each kind serves all rides.
class TrainStatBase {
 public:
  virtual ~TrainStatBase() = default;

  virtual void OnEnter() const = 0;
  virtual TrainStat StatName() const { return TrainStat::ReadyToGo; }

 protected:
  void Store() const { Game().progress.currentTrainStat = StatName(); }
  // The wait begins with the ride, so it may be over before the ride is.
  void StoreUnlessReady() const {
    // If the wait ends while passengers get off, ReadyToGo is stored; Leaving and CD then still
    // play out but leave it standing, so the next ride is not lost.
    if (Game().progress.currentTrainStat != TrainStat::ReadyToGo) Store();
  }
  static Port<ParkPort>& Park() { return GameManager::Instance().worldManager; }
  // Given to the park as the callback for the end of a leg, which moves the ride on.
  static Action ThenEnter(TrainStat next) {
    return [next] { GameManager::Instance().ChangeTrainStat(next); };
  }
};

class TrainReadyToGo final : public TrainStatBase {
  void OnEnter() const override {
    Store();
    // The train counts as ready even with no runs left today; only the red dot and the green light
    // are held back.
    if (!TrainRide::HasRunsLeftToday()) return;
    Game().progress.ChangeRedDotHint(WindowType::UITrainVist);
    EventManager::OnSendEvent(EventCode::UpdateTrafficLight, true);
  }
};

class TrainComingStat final : public TrainStatBase {
  TrainStat StatName() const override { return TrainStat::Coming; }
  void OnEnter() const override {
    // Must store without the check: a ride starts from ReadyToGo, and if that stayed, the later
    // legs would take it for a wait already over.
    Store();
    Park()->TrainIn(ThenEnter(TrainStat::OffBoard));
    Schedule::NextTrain();
  }
};

class TrainOffBoardStat final : public TrainStatBase {
  TrainStat StatName() const override { return TrainStat::OffBoard; }
  void OnEnter() const override {
    StoreUnlessReady();
    Park()->TrainOffBoard(ThenEnter(TrainStat::Leaving));
  }
};

class TrainLeavingStat final : public TrainStatBase {
  TrainStat StatName() const override { return TrainStat::Leaving; }
  void OnEnter() const override {
    StoreUnlessReady();
    Park()->TrainOut(ThenEnter(TrainStat::CD));
  }
};

// Ends the chain of callbacks. The countdown has been running since TrainComingStat, so nothing is
// started here.
class TrainCDStat final : public TrainStatBase {
  TrainStat StatName() const override { return TrainStat::CD; }
  void OnEnter() const override { StoreUnlessReady(); }
};

struct TrainStates {
  OrderedMap<TrainStat, std::unique_ptr<TrainStatBase>> trainStatToFunc;

  template <class... States>
  void Add() {
    (Add(std::make_unique<States>()), ...);
  }
  void Add(std::unique_ptr<TrainStatBase> state) {
    // The state names its own key. A new class that does not override StatName would answer
    // ReadyToGo and replace that state.
    const TrainStat name = state->StatName();
    trainStatToFunc[name] = std::move(state);
  }
};

}  // namespace

void GameManager::InitTrainStat() {
  Service<TrainStates>()
      .Add<TrainReadyToGo, TrainComingStat, TrainOffBoardStat, TrainLeavingStat, TrainCDStat>();
}

// Needs InitTrainStat to have run, since `at` finds only registered states. Entering a state does
// not check which one came before.
void GameManager::ChangeTrainStat(TrainStat stat) {
  Service<TrainStates>().trainStatToFunc.at(stat)->OnEnter();
}

}  // namespace orv
