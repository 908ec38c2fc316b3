#include <gmock/gmock.h>

#include "tests/play/commands_test/play_script.h"

namespace orv {
namespace {

// A hint stays on screen for a while, so that the checks find what it says.
TEST(ChecksTest, EnglishFailsOnChineseShownAndTheMonkeyAfterItsAction) {
  const ScriptCase cases[] = {
      {"# options: --lang en\nsettled\nshow hint 中文提示\nwait 0.3\nenglish\n", false},
      {"# options: --lang en\nsettled\nshow hint Hello\nwait 0.3\nenglish\n", true},
      {"# options: --lang en\nsettled\nshow hint 中文提示\nwait 0.3\nmonkey 2\n", false},
      {"settled\nshow hint 中文提示\nwait 0.3\nmonkey 2\n", true},
  };
  ExpectEach(cases);
}

TEST(ChecksTest, FitsFailsOnATextThatRunsOffTheScreen) {
  const ScriptCase cases[] = {
      {"# options: --lang en\nsettled\nshow hint Hello\nwait 0.5\nfits\n", true},
      {"# options: --lang en\nsettled\nshow hint "
       "A_hint_far_too_long_for_any_screen_that_this_game_will_ever_be_played_on_even_the_widest\nwait "
       "0.5\nfits\n",
       false},
  };
  ExpectEach(cases);
}

}  // namespace
}  // namespace orv
