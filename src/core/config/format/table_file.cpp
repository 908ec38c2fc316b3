/*
 * Reads and writes whole data files as bytes, replacing a file only once its new content is
 * completely written.
 */
#include "core/config/format/table_file.h"

#include <filesystem>
#include <fstream>

#include "core/config/format/table_error.h"

namespace orv {

namespace fs = std::filesystem;

std::string ReadTableFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) throw TableError(path + ": cannot be read: " + error.message());
  std::string content(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
    throw TableError(path + ": cannot be read");
  }
  return content;
}

void WriteTableFile(const std::string& path, std::string_view content) {
  std::error_code error;
  // Equal content leaves the file untouched, its modification time included.
  if (fs::is_regular_file(path, error) && ReadTableFile(path) == content) return;
  fs::create_directories(fs::path(path).parent_path(), error);
  const std::string draft = path + ".part";
  // Flushing brings out errors that buffering would hide; the stream closes before the rename.
  const bool written =
      std::ofstream(draft, std::ios::binary).write(content.data(), std::ssize(content)).flush().good();
  // Renaming resets `error`, so a failure to create directories counts only if the draft cannot be
  // written.
  if (written) fs::rename(draft, path, error);
  if (!written || error) {
    fs::remove(draft, error);
    throw TableError(path + ": cannot be written");
  }
}

}  // namespace orv
