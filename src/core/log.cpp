/*
 * Wraps lines in colour tags; cyan ones go to Log, red ones to LogWarning.
 */
#include "core/log.h"

namespace orv {

void LogCyan(std::string_view line) {
  Log(Format("<color=cyan>{}</color>", line));
}

void LogRed(std::string_view line) {
  LogWarning(Format("<color=red>{}</color>", line));
}

void LogCheck(std::string_view line) {
  LogRed("需要检查：{}", line);
}

}  // namespace orv
