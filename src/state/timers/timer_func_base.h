#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"

namespace orv {

struct FixTimeEvent;

// What happens when a deadline of one title expires. Handlers keep no state; a recurring one arms its own
// next deadline, counted from now, so periods missed while the game was closed run only once.
class TimerFuncBase {
 public:
  virtual ~TimerFuncBase() = default;

  virtual std::string title() const = 0;
  // `args` has already been taken out of the deadline table.
  virtual void Excute(const FixTimeEvent& args) const = 0;
};

namespace DBase {

// Every deadline handler, by title.
const OrderedMap<std::string, std::unique_ptr<TimerFuncBase>>& allTimerFuncs();
// Builds the registry and adds its line to the start-up log.
void InitAllTimerFunc(std::string& fileString);

}  // namespace DBase
}  // namespace orv
