#include "baker/cache.h"

#include <glib.h>

namespace orv::baker {
namespace {

// Raise this whenever the baker would make something else from the same source.
constexpr const char* kVersion = "1";

}  // namespace

Cache::Cache(const fs::path& folder) : folder_(folder / kVersion) {}

fs::path Cache::DefaultFolder() {
  return fs::path(g_get_user_cache_dir()) / "orvessa-bake";
}

fs::path Cache::PathOf(std::string_view kind, const std::string& key) const {
  return folder_ / kind / key;
}

fs::path Cache::Get(std::string_view kind, const std::string& key,
                    const std::function<std::string()>& make) const {
  fs::path path = PathOf(kind, key);
  if (!fs::exists(path)) WriteFile(path, make());
  return path;
}

}  // namespace orv::baker
