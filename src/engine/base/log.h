#pragma once

// The developer log. Lines may carry <color> tags, which a terminal shows as colours.

#include <functional>
#include <string_view>

namespace orv {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// Receives every line while it lives. Sinks nest; with none, warnings and errors go to standard error.
// They stand outside the engine root because start-up and shut-down failures must be logged too.
class LogSink {
 public:
  using Writer = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Writer writer);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  static void Dispatch(LogLevel level, std::string_view line);

 private:
  Writer writer_;
};

}  // namespace orv
