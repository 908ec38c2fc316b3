#pragma once

#include <cstdio>
#include <string>

#include "engine/base/log.h"

namespace orv {

// Prints the log to standard error while it lives, in colour when that is a terminal.
class ConsoleLog {
 public:
  ConsoleLog();

 private:
  LogSink sink_;
};

// Appends the log to a file while it lives. A full file becomes "<path>.old", so the two together never take
// much more than twice the limit. A file that cannot be written is no reason to stop the game.
class FileLog {
 public:
  explicit FileLog(std::string path, long limitBytes = 1 << 20);
  ~FileLog();

 private:
  void Write(LogLevel level, std::string_view line);

  std::string path_;
  long limitBytes_;
  std::FILE* file_;
  LogSink sink_;
};

}  // namespace orv
