#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace orv {

// Keeps the lines logged while it lives.
class LogCapture {
 public:
  // How many lines hold the text.
  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
  }

  std::vector<std::string> lines;

 private:
  LogSink sink_{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

}  // namespace orv
