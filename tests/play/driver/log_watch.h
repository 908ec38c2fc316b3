#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace orv {

// Notices the log lines that mean something went wrong: errors, red text and missing resources.
class LogWatch {
 public:
  LogWatch();

  // Lines that hold the text are expected.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }
  // Throws for the first such line since the last check that is not expected.
  void Check();

 private:
  std::vector<std::string> allowed_;
  std::vector<std::string> alarms_;
  LogSink sink_;
};

}  // namespace orv
