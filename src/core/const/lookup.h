/*
 * Provides a fixed key-to-value table that can be built and searched at compile time.
 */
#pragma once

#include <array>
#include <optional>
#include <utility>

namespace orv {

// A small constant map, searched in order.
template <class Key, class Value, std::size_t N>
struct Lookup {
  std::array<std::pair<Key, Value>, N> entries;

  // Returns a copy of the value. If a key is listed twice, the first entry wins; an absent key
  // gives nullopt.
  constexpr std::optional<Value> Find(Key key) const {
    for (const auto& [candidate, value] : entries) {
      if (candidate == key) return value;
    }
    return std::nullopt;
  }
  constexpr bool Contains(Key key) const { return Find(key).has_value(); }
  // Throws std::bad_optional_access for an absent key, so use Find when the key may be missing.
  constexpr Value At(Key key) const { return Find(key).value(); }
};

// Taking the entries as an array reference lets the compiler count N; the caller names just the
// key and value types.
template <class Key, class Value, std::size_t N>
constexpr Lookup<Key, Value, N> MakeLookup(const std::pair<Key, Value> (&entries)[N]) {
  return {std::to_array(entries)};
}

}  // namespace orv
