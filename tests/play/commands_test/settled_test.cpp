#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/enums/window_type.h"
#include "state/save_load_manager.h"
#include "tests/play/commands_test/play_script.h"
#include "tests/play/driven_orvessa.h"

namespace orv {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The saved state at the end of a script, played as a test on a new game.
json StateAfter(const std::string& script) {
  json state;
  DrivenGame game = DrivenOrvessa();
  game.commands.push_back(
      {"keep", 0, 0, [&state](Driver&, Arguments) { state = json::parse(SaveLoadManager::StateAsJson()); }});
  EXPECT_EQ(PlayScript(script + "keep\n", game), EXIT_SUCCESS) << script;
  return state;
}

// Each field in which the two differ, as /record/field.
std::set<std::string> FieldsApart(const json& from, const json& to) {
  std::set<std::string> fields;
  for (const json& change : json::diff(from, to)) {
    const std::string path = change.at("path");
    fields.insert(path.substr(0, path.find('/', path.find('/', 1) + 1)));
  }
  return fields;
}

int Number(WindowType type) {
  return static_cast<int>(type);
}

// Scripts that start from a staged park test the HUD and the tasks that players have.
TEST(SettledTest, LeavesThePlayerAtTheEndOfTheFirstTour) {
  // The player starts the game again, as the staging does, so that the clock's deadlines are armed alike.
  const json played = StateAfter("follow 0\nrestart\nwait 1\n");
  const json settled = StateAfter("settled\n");

  // Only what the staging adds: the later sections, and today's sign-in, which the tour unlocks but leaves
  // to the player. The contract is the tour's own last step.
  EXPECT_THAT(FieldsApart(played, settled), ElementsAre("/dailyNums/isSigned", "/progress/finishTutorials"));
  EXPECT_THAT(settled["progress"]["finishTutorials"], ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_TRUE(settled["dailyNums"]["isSigned"]);
  EXPECT_TRUE(settled["dailyNums"]["isContracted"]);
  // The tour has been played at all: it opens these two, and claims the first tasks.
  EXPECT_THAT(settled["progress"]["lockedWindows"], Not(Contains(Number(WindowType::Achievement))));
  EXPECT_THAT(settled["progress"]["lockedWindows"], Not(Contains(Number(WindowType::UISignIn))));
  EXPECT_THAT(settled["progress"]["finishedTask"], ElementsAre(1, 2));
}

}  // namespace
}  // namespace orv
