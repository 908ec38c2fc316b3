#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/log.h"
#include "engine/base/dice.h"

// Even draws from lists and maps, with the dice of the game's rules.
namespace orv::AllExtension {

// One element of a list, an array or a map, which must not be empty.
template <class Range>
decltype(auto) GetRandom(Range&& origin) {
  if (std::empty(origin)) throw std::out_of_range("GetRandom: nothing to pick from");
  return *std::next(std::begin(origin), Random().Range(0, static_cast<int>(std::size(origin))));
}

// One key with its value.
template <class Map>
const auto& GetRandomFromDic(const Map& origin) {
  return GetRandom(origin);
}

// `count` elements without replacement, in draw order. A list that is too short is returned whole.
template <class T>
std::vector<T> GetSeveralRandom(std::vector<T> origin, int count) {
  if (std::ssize(origin) < count) {
    LogRed("超出范围");
    return origin;
  }
  std::vector<T> drawn;
  while (std::ssize(drawn) < count) {
    const auto picked = origin.begin() + Random().Range(0, static_cast<int>(origin.size()));
    drawn.push_back(std::move(*picked));
    origin.erase(picked);
  }
  return drawn;
}

template <class Map>
void SetElement(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.insert_or_assign(key, std::move(value));
}

}  // namespace orv::AllExtension
