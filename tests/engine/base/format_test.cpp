/*
 * Checks how Format picks between word forms by a value, and what it does with a pattern it cannot
 * use. The choice follows the value as it is printed, so a float, a string or a tagged number can
 * also be singular.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

TEST(Format, ACountChoosesTheFormOfItsWords) {
  constexpr char kBadges[] = "{0} {0|kind|kinds} of {0|badge|badges}";
  EXPECT_EQ(Format(kBadges, 1), "1 kind of badge");
  EXPECT_EQ(Format(kBadges, 0), "0 kinds of badges");
  EXPECT_EQ(Format(kBadges, 12), "12 kinds of badges");
  EXPECT_EQ(Format(kBadges, -1), "-1 kinds of badges");
  // Prints as "1" and so takes the singular, unlike 1.5 below.
  EXPECT_EQ(Format(kBadges, 1.0f), "1 kind of badge");
  EXPECT_EQ(Format(kBadges, 1.5), "1.5 kinds of badges");
  EXPECT_EQ(Format(kBadges, "1"), "1 kind of badge");
  EXPECT_EQ(Format(kBadges, std::string("<color=#009800>1</color>")),
            "<color=#009800>1</color> kind of badge");
  EXPECT_EQ(Format(kBadges, std::string("11")), "11 kinds of badges");
  EXPECT_EQ(Format(kBadges, true), "true kinds of badges");

  // Each form follows its own value; one may be empty, and the rest of the pattern is untouched.
  constexpr char kGifts[] = "{1} {1|ticket|tickets} every {0} {0|hour|hours}{0|| in all}, {{{0}}}";
  EXPECT_EQ(Format(kGifts, 1, 3), "3 tickets every 1 hour, {1}");
  EXPECT_EQ(Format(kGifts, 12, 1), "1 ticket every 12 hours in all, {12}");
  // Outside braces a bar is plain text.
  EXPECT_EQ(Format("{0:>3}|{1|a|b}", 7, 1), "  7|a");
}

TEST(Format, ABrokenPatternIsLoggedAndShownAsItStands) {
  Engine engine;
  LogCapture log;
  for (const char* pattern :
       {"{1|one|other}", "{0|one}", "{0|a|b|c}", "{x|one|other}", "{-1|one|other}", "{0} {1}"}) {
    // The pattern comes back whole: even "{0} {1}", whose first place could be filled, stays as
    // written.
    EXPECT_EQ(Format(pattern, 1), pattern);
  }
  EXPECT_EQ(log.lines.size(), 6u);
}

}  // namespace
}  // namespace orv
