// A player who comes back a few times a day and does only what the screen offers, through the real rules on
// a virtual clock. It measures how the game paces itself.
#pragma once

#include <optional>
#include <random>
#include <set>
#include <string>

#include "core/config/game_config_data.h"
#include "core/events/event_args.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "state/ports/ports.h"
#include "tests/support/time_zone.h"
#include "tests/support/virtual_clock.h"

namespace orv {

struct PlayStyle {
  int seed = 1;
  double adShare = 0.5;  // of the advertisements offered, the share watched
  int visitsADay = 5;
  int visitMinutes = 10;
  int lastDay = 60;
};

// Days count from 1, the day of the first visit. Empty when it never happened.
struct PaceMeasures {
  int longestIdleSeconds = 0;  // within the first 30 minutes of play
  std::optional<int> featuresOpen, seriesUnlocked, housesBuilt, tasksDone, topRating;
  int blockedSlotSeconds = 0;  // while all three tasks could not be worked on
  int64_t largestCounter = 0;
  int day = 0;  // reached when the play ended

  std::optional<int> Finished() const;
};

class SimulatedPlayer : public Object, public ParkPort {
 public:
  // Plays in that data folder, which keeps the save.
  SimulatedPlayer(PlayStyle style, std::string dataFolder, const std::string& profile);
  ~SimulatedPlayer() override;

  // Plays day after day until everything is done and `stopDay` (if given) is reached, or up to the last day.
  PaceMeasures Play(int stopDay = 0);
  // Closes the game in order, saving it.
  void Quit();

  // The park's legs of a train ride are over at once.
  void TrainIn(Action done) override { done(); }
  void TrainOffBoard(Action done) override { done(); }
  void TrainOut(Action done) override { done(); }

 private:
  void Listen();
  void Visit(int minutes);
  void Away(double seconds);
  void Second();
  bool Watches();

  void TakeTourGifts();
  void ClaimWhatIsDue();
  void RideAndDraw();
  void Furnish();
  void Buy();
  bool BuyForTask(const struct TaskInfo& task);
  void BuyAnything();
  void GoOut();
  void AnswerOffers();

  void Measure();

  PlayStyle style_;
  std::mt19937 dice_;
  ScopedTimeZone zone_{"CST-8"};
  VirtualClock clock_;
  std::optional<Engine> engine_;
  GameConfigData profile_;

  std::set<OnScreenDynamicBtn> buttons_;
  int adOfferId_ = 0;
  std::set<int> hurried_;  // buildings whose video has been offered
  int offlineSeconds_ = 0;
  bool hasOpenedWorkshop_ = false;
  bool roofsOfferedThisVisit_ = false;
  int playedSeconds_ = 0;
  int idleSeconds_ = 0;
  int day_ = 0;
  PaceMeasures measures_;
};

}  // namespace orv
