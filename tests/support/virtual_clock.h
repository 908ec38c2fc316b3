#pragma once

#include <cmath>
#include <string_view>

#include "core/time/game_time.h"
#include "engine/engine.h"

namespace orv {

// A device clock that moves only when told to. It must outlive the engines it is installed in.
class VirtualClock {
 public:
  // Sets it to a local time such as 2030-01-01T10:00:00, and makes it the game's clock.
  void Install(std::string_view localTime) {
    utc_ = DateTime::ParseIso(localTime).value().ToUniversalTime();
    Install();
  }
  void Install() {
    Service<GameClock>().utcSource = [this] { return utc_; };
  }

  // In ticks, as a frame is no whole number of milliseconds.
  void Advance(double seconds) { utc_ = utc_ + TimeSpan{std::llround(seconds * TimeSpan::kTicksPerSecond)}; }

 private:
  DateTime utc_;
};

}  // namespace orv
