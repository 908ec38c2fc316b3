/*
 * Passes each log line to the living sinks in the order they were constructed. The list holds bare
 * addresses, so a sink adds itself when constructed and removes itself when destroyed.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <vector>

namespace orv {
namespace {

std::vector<LogSink*>& Sinks() {
  // Made on first use, so that logging works even while other globals are being constructed.
  static std::vector<LogSink*> sinks;
  return sinks;
}

}  // namespace

LogSink::LogSink(Writer writer) : writer_(std::move(writer)) {
  Sinks().push_back(this);
}

LogSink::~LogSink() {
  std::erase(Sinks(), this);
}

void LogSink::Dispatch(LogLevel level, std::string_view line) {
  for (LogSink* sink : Sinks()) sink->writer_(level, line);
  if (Sinks().empty() && level != LogLevel::Info) {
    // The precision bounds the print, since a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void Log(std::string_view line) {
  LogSink::Dispatch(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
  LogSink::Dispatch(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
  LogSink::Dispatch(LogLevel::Error, line);
}

}  // namespace orv
