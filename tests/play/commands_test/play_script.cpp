#include "tests/play/commands_test/play_script.h"

#include <iterator>

#include "engine/platform/files.h"

namespace orv {

int PlayScript(const std::string& script, const DrivenGame& game) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/staged.play";
  ReplaceFile(path, script);
  const char* argv[] = {"drive", path.c_str()};
  return RunDriver(static_cast<int>(std::size(argv)), argv, game);
}

}  // namespace orv
