/*
 * Writes log lines to the terminal and to a file, through the functions that the two classes give
 * their sinks. Print turns markup into terminal colours or strips it. FileLog strips it, adds the
 * time, and starts a new file once the old one is full.
 */
#include "engine/platform/log_output.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "engine/base/format.h"
#include "engine/render/draw_list.h"
#include "engine/text/markup.h"
#include "engine/text/text_block.h"

namespace orv {
namespace {

const char* Label(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

std::string WithTerminalColors(LogLevel level, std::string_view line) {
  // A level without a label gets the yellow code too, but around no text.
  std::string colored = Format("\033[{}m{}\033[0m", level == LogLevel::Error ? 31 : 33, Label(level));
  for (const TextRun& run : ParseMarkup(line)) {
    if (run.color) {
      const Ink ink = Ink::Of(run.color->WithAlpha(1));
      colored += Format("\033[38;2;{};{};{}m{}\033[0m", ink.r, ink.g, ink.b, run.text);
    } else {
      colored += run.text;
    }
  }
  return colored;
}

void Print(LogLevel level, std::string_view line) {
  // NO_COLOR counts as soon as it is set, even to nothing.
  const bool colors = isatty(STDERR_FILENO) && !std::getenv("NO_COLOR");
  const std::string text = colors ? WithTerminalColors(level, line) : Label(level) + StripTags(line);
  std::fprintf(stderr, "%s\n", text.c_str());
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32];
  // The number of characters that strftime wrote becomes the string's length.
  return {text, std::strftime(text, sizeof text, "%F %T", localtime_r(&now, &local))};
}

}  // namespace

ConsoleLog::ConsoleLog() : sink_(Print) {}

// The file is opened before the sink is made, so Write never sees an unset file_.
FileLog::FileLog(std::string path, long limitBytes)
    : path_(std::move(path)),
      limitBytes_(limitBytes),
      file_(std::fopen(path_.c_str(), "ae")),
      sink_([this](LogLevel level, std::string_view line) { Write(level, line); }) {}

FileLog::~FileLog() {
  if (file_) std::fclose(file_);
}

void FileLog::Write(LogLevel level, std::string_view line) {
  // The size is checked before writing, so the last line may run past the limit. The rename
  // replaces an earlier ".old" file.
  if (file_ && std::ftell(file_) >= limitBytes_) {
    std::fclose(file_);
    std::rename(path_.c_str(), (path_ + ".old").c_str());
    file_ = std::fopen(path_.c_str(), "we");
  }
  if (!file_) return;
  std::fprintf(file_, "%s %s%s\n", Timestamp().c_str(), Label(level), StripTags(line).c_str());
  // Flushing each line keeps it in the file even if the game crashes right after.
  std::fflush(file_);
}

}  // namespace orv
