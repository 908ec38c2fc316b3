#pragma once

// A stable sort of integer keys on some of their bits, in time linear in their number. The draw pass sorts
// tens of thousands of keys a frame, where a comparison sort's logarithm shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

// Sorts `keys` by bits `lowBit` and above, keeping the order of keys equal there. `scratch` lends its buffer.
inline void RadixSort(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch, int lowBit = 0) {
  constexpr int kDigitBits = 11;
  constexpr size_t kBuckets = size_t{1} << kDigitBits;
  constexpr int kMostDigits = (64 + kDigitBits - 1) / kDigitBits;
  // Counted from `lowBit`, so that no digit holds a bit below it.
  const auto digit = [lowBit](uint64_t key, int place) {
    return static_cast<size_t>((key >> lowBit >> (place * kDigitBits)) & (kBuckets - 1));
  };
  const int places = (64 - lowBit + kDigitBits - 1) / kDigitBits;
  std::array<std::array<uint32_t, kBuckets>, kMostDigits> counts{};
  for (const uint64_t key : keys) {
    for (int place = 0; place < places; ++place) ++counts[place][digit(key, place)];
  }
  scratch.resize(keys.size());
  for (int place = 0; place < places; ++place) {
    auto& count = counts[place];
    // A digit that every key shares moves nothing.
    if (count[digit(keys.empty() ? 0 : keys.front(), place)] == keys.size()) continue;
    uint32_t start = 0;
    for (uint32_t& bucket : count) start += std::exchange(bucket, start);
    for (const uint64_t key : keys) scratch[count[digit(key, place)]++] = key;
    keys.swap(scratch);
  }
}

}  // namespace orv
