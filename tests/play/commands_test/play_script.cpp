/*
 * Runs a play script given as text by writing it to a file in a temporary folder and handing its
 * path to the driver as a command-line argument.
 */
#include "tests/play/commands_test/play_script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "engine/platform/files.h"
#include "tests/play/driven_orvessa.h"

namespace orv {

int PlayScript(const std::string& script, const DrivenGame& game) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/staged.play";
  ReplaceFile(path, script);
  const char* argv[] = {"drive", path.c_str()};
  return RunDriver(static_cast<int>(std::size(argv)), argv, game);
}

void ExpectEach(std::span<const ScriptCase> cases) {
  // Each case gets its own game description, so a mark or advertisement outcome set by one script
  // cannot reach the next.
  for (const ScriptCase& c : cases)
    EXPECT_EQ(PlayScript(c.script, DrivenOrvessa()) == EXIT_SUCCESS, c.holds) << c.script;
}

}  // namespace orv
