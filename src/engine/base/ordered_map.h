#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace orv {

// A map that enumerates in the order of first insertion. As with a vector, inserting or erasing moves the
// values, so keep keys rather than references. Change a value through `map[key]` or `iterator.value()`.
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                     std::vector<std::pair<Key, Value>>>;

}  // namespace orv
