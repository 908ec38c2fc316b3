// The engine without the game. It takes a script like the play driver, or opens a window when its first
// argument is --window.

#include "engine/scene/scene.h"
#include "tests/play/driver/driver.h"
#include "tests/play/showroom/showroom.h"

int main(int argc, char** argv) {
  const auto start = [](const orv::LaunchOptions&) { orv::TheScene().Load(0, orv::BuildShowroom); };
  if (argc > 1 && std::string_view(argv[1]) == "--window") {
    return orv::RunOnDesktop(argc - 1, argv + 1, "Orvessa showroom", start);
  }
  return orv::RunDriver(argc, argv, {.start = start});
}
