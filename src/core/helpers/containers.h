#pragma once

// The few list and map idioms that the saved state is full of.

#include <algorithm>
#include <vector>

namespace orv {

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends the value unless the list holds it. True when it was added.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

// The map's value, or zero (an empty value) for an absent key, without adding the key.
template <class Map>
typename Map::mapped_type ValueOrZero(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace orv
