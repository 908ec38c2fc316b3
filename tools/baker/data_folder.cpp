/*
 * Brings files under the root up to date and remembers their paths, so that RemoveStale can tell
 * which others to delete. It has to be called after the last Write or Place for its subfolder, as
 * it goes by what has been kept so far.
 */
#include "baker/data_folder.h"

namespace orv::baker {

void DataFolder::Write(const fs::path& name, std::string_view bytes) {
  const fs::path path = Keep(name);
  if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
}

void DataFolder::Place(const fs::path& name, const fs::path& entry) {
  const fs::path path = Keep(name);
  const auto made = fs::last_write_time(entry);
  // A link shares the entry's time and size, and a copy is given that time below, so both pass
  // this test at the next bake.
  if (fs::exists(path) && fs::last_write_time(path) == made && fs::file_size(path) == fs::file_size(entry))
    return;
  fs::create_directories(path.parent_path());
  // A link cannot be made over an existing name, and copying into the old file could change the
  // cache entry it is linked to.
  fs::remove(path);
  std::error_code cannotLink;
  fs::create_hard_link(entry, path, cannotLink);
  if (!cannotLink) return;
  fs::copy_file(entry, path);
  fs::last_write_time(path, made);
}

void DataFolder::RemoveStale(const fs::path& subfolder) {
  if (!fs::is_directory(root_ / subfolder)) return;
  for (const auto& entry : fs::directory_iterator(root_ / subfolder)) {
    if (entry.is_regular_file() && !kept_.contains(entry.path())) fs::remove(entry.path());
  }
}

fs::path DataFolder::Keep(const fs::path& name) {
  const std::lock_guard lock(mutex_);
  return *kept_.insert(root_ / name).first;
}

}  // namespace orv::baker
