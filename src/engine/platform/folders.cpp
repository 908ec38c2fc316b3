/*
 * Works out where packaged and player files lie. The defaults come from the program's own place
 * and the environment, while PackagedPath and DataPath read the Folders service, which must be
 * there first.
 */
#include "engine/platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/engine.h"

namespace orv {
namespace {

// The XDG convention treats a relative path like an unset one.
std::string AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

}  // namespace

std::string DefaultPackagedFolder() {
  // Follows the link to the real program and goes up two levels: /usr/bin/game gives
  // /usr/share/orvessa.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/orvessa";
}

std::string DefaultDataFolder() {
  if (const std::string base = AbsolutePathIn("XDG_DATA_HOME"); !base.empty()) return base + "/orvessa";
  if (const std::string home = AbsolutePathIn("HOME"); !home.empty()) return home + "/.local/share/orvessa";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: choose a folder with --data-dir");
}

std::string PackagedPath(std::string_view relative) {
  return (Service<Folders>().packaged + '/').append(relative);
}

std::string DataPath(std::string_view relative) {
  const std::string& folder = Service<Folders>().data;
  // Otherwise the result would start at the root folder.
  if (folder.empty()) throw std::logic_error("no data folder is set");
  return (folder + '/').append(relative);
}

}  // namespace orv
