#include "engine/base/radix_sort.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace orv {
namespace {

// The draw pass's keys: what to sort by above bit 28, and the place in the tree below it.
std::vector<uint64_t> Keys(size_t count, uint64_t spread, uint32_t seed) {
  std::mt19937_64 dice(seed);
  std::vector<uint64_t> keys;
  for (size_t i = 0; i < count; ++i) keys.push_back((dice() % spread) << 28 | i);
  return keys;
}

TEST(RadixSort, AgreesWithAStableComparisonSortOnTheHighBits) {
  struct Case {
    size_t count;
    uint64_t spread;  // how many different high values there are
  };
  for (const Case& test : {Case{0, 1}, Case{1, 1}, Case{500, 1}, Case{500, 3}, Case{5'000, 70'000},
                           Case{5'000, uint64_t{1} << 36}}) {
    std::vector<uint64_t> keys = Keys(test.count, test.spread, static_cast<uint32_t>(test.count));
    std::vector<uint64_t> expected = keys;
    std::stable_sort(expected.begin(), expected.end(),
                     [](uint64_t a, uint64_t b) { return a >> 28 < b >> 28; });
    std::vector<uint64_t> scratch;
    RadixSort(keys, scratch, 28);
    EXPECT_EQ(keys, expected) << test.count << " keys of " << test.spread << " values";
  }
}

TEST(RadixSort, SortsWholeKeys) {
  std::vector<uint64_t> keys{~uint64_t{0}, 0, uint64_t{1} << 63, 42, uint64_t{1} << 40, 41};
  std::vector<uint64_t> expected = keys;
  std::sort(expected.begin(), expected.end());
  std::vector<uint64_t> scratch;
  RadixSort(keys, scratch);
  EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace orv
