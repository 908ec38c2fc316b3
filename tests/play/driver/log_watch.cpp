/*
 * Gathers suspicious log lines as they arrive and throws about them later, when Check is called.
 */
#include "tests/play/driver/log_watch.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/text/text_block.h"

namespace orv {
namespace {

bool Holds(std::string_view line, std::string_view text) {
  return line.find(text) != line.npos;
}

}  // namespace

LogWatch::LogWatch()
    : sink_([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error || Holds(line, "<color=red>") || Holds(line, "是无效路径")) {
          alarms_.push_back(StripTags(line));
        }
      }) {}

void LogWatch::Check() {
  // The list is emptied before anything is thrown, so an alarm is judged once, by the texts
  // allowed at that time.
  for (const std::string& line : std::exchange(alarms_, {})) {
    if (std::ranges::none_of(allowed_, [&](const std::string& text) { return Holds(line, text); })) {
      throw std::runtime_error("the game logged: " + line);
    }
  }
}

}  // namespace orv
