#pragma once

#include <string>
#include <string_view>

namespace orv {

// ../share/orvessa, seen from the running program.
std::string DefaultPackagedFolder();
// $XDG_DATA_HOME/orvessa, or ~/.local/share/orvessa. Throws when the user has no home.
std::string DefaultDataFolder();

// The service that says where files are. A test points either folder at one of its own.
struct Folders {
  std::string packaged = DefaultPackagedFolder();  // read-only: pictures, sounds, tables
  std::string data;  // the player's files; empty until the launcher or a test sets it
};

std::string PackagedPath(std::string_view relative);
// Throws when no data folder is set, so that a test can never touch a real save.
std::string DataPath(std::string_view relative);

}  // namespace orv
