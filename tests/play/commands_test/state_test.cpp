#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/play/commands_test/play_script.h"
#include "tests/play/driven_orvessa.h"

namespace orv {
namespace {

struct Case {
  const char* script;
  bool holds;
};

// A kill case checks that nothing came, whatever the park held before: the toys are a map, not a number.
TEST(StateTest, NoChangeHoldsAnyValueToTheMark) {
  const Case cases[] = {
      {"give MH 1 101\nmark\nstate baseInfo.lootedMH +0\n", true},
      {"give MH 1 101\nmark\ngive MH 1 201\nstate baseInfo.lootedMH +0\n", false},
      {"mark\nstate baseInfo.lootedMH.201 +0\n", true},
      {"mark\ngive MH 1 201\nstate baseInfo.lootedMH.201 +0\n", false},
      {"give MH 1 201\nmark\ngive MH -1 201\nstate baseInfo.lootedMH.201 +0\n", false},
      {"mark\nstate baseInfo.lootedMH +1\n", false},
      {"mark\ngive Coin 5\nstate baseInfo.money +0\n", false},
      {"mark\ngive Coin 5\nstate baseInfo.money +5\n", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayScript(c.script, DrivenOrvessa()) == EXIT_SUCCESS, c.holds) << c.script;
}

}  // namespace
}  // namespace orv
