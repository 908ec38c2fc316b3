// The folder the game loads from. Touches only files that differ, and clears out those no longer baked.
// May be used from several threads.
#pragma once

#include <mutex>
#include <set>

#include "baker/support.h"

namespace orv::baker {

class DataFolder {
 public:
  explicit DataFolder(fs::path root) : root_(std::move(root)) {}

  void Write(const fs::path& name, std::string_view bytes);
  // Links the cache entry in, or copies it where links are not possible.
  void Place(const fs::path& name, const fs::path& entry);
  // Removes what this bake did not write or place in the subfolder.
  void RemoveStale(const fs::path& subfolder);

 private:
  fs::path Keep(const fs::path& name);

  fs::path root_;
  std::mutex mutex_;
  std::set<fs::path> kept_;
};

}  // namespace orv::baker
