// Results kept under the digest of all they were made from. An entry never changes and appears in one
// step, so any number of build folders can share a cache, also at the same time.
#pragma once

#include "baker/support.h"

namespace orv::baker {

class Cache {
 public:
  explicit Cache(const fs::path& folder);

  static fs::path DefaultFolder();

  fs::path PathOf(std::string_view kind, const std::string& key) const;
  // The entry's file; `make` gives its bytes if there is none yet.
  fs::path Get(std::string_view kind, const std::string& key, const std::function<std::string()>& make) const;

 private:
  fs::path folder_;
};

}  // namespace orv::baker
