#include <gmock/gmock.h>

#include "tests/play/commands_test/play_script.h"

namespace orv {
namespace {

// The draw modes hang from the vending machine, so they are raised only over it, and closed with it.
TEST(StagingTest, DrawModesNeedTheOpenMachine) {
  const ScriptCase cases[] = {
      {"settled\nshow pop-out draw-mode\n", false},
      {"settled\nopen VendorMachine\nwait 1\nshow pop-out draw-mode\nexpect SelectMode/BG/Title\n", true},
      {"settled\nopen VendorMachine\nwait 1\ntap UIVendorMachine/BackBtn\nwait 1\nshow pop-out draw-mode\n",
       false},
  };
  ExpectEach(cases);
}

}  // namespace
}  // namespace orv
