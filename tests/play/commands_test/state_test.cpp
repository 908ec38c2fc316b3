#include <gmock/gmock.h>

#include "tests/play/commands_test/play_script.h"

namespace orv {
namespace {

// A kill case checks that nothing came, whatever the park held before: the toys are a map, not a number.
TEST(StateTest, NoChangeHoldsAnyValueToTheMark) {
  const ScriptCase cases[] = {
      {"give MH 1 101\nmark\nstate baseInfo.lootedMH +0\n", true},
      {"give MH 1 101\nmark\ngive MH 1 201\nstate baseInfo.lootedMH +0\n", false},
      {"mark\nstate baseInfo.lootedMH.201 +0\n", true},
      {"mark\ngive MH 1 201\nstate baseInfo.lootedMH.201 +0\n", false},
      {"give MH 1 201\nmark\ngive MH -1 201\nstate baseInfo.lootedMH.201 +0\n", false},
      {"mark\nstate baseInfo.lootedMH +1\n", false},
      {"mark\ngive Coin 5\nstate baseInfo.money +0\n", false},
      {"mark\ngive Coin 5\nstate baseInfo.money +5\n", true},
  };
  ExpectEach(cases);
}

}  // namespace
}  // namespace orv
