#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/config/format/nrbf_codes.h"
#include "core/config/format/table_data.h"

namespace orv::nrbf {

// Absent values in a row. Kept as a count, since five bytes of a stream can claim two billion of them.
struct Nulls {
  std::int32_t count = 1;
};

struct Reference {
  std::int32_t id;
};

using Slot = std::variant<Nulls, Reference, int, float>;

struct Object {
  enum class Kind { Holder, List, Record, Text, Array };

  Kind kind;
  std::string_view text;    // points into the stream
  std::vector<Slot> slots;  // the elements, or the members in the order the schema has them
};

// The objects of one stream by id, their references not yet followed. A list's members are its array, its
// size and its version.
struct Graph {
  std::int32_t rootId = 0;
  std::unordered_map<std::int32_t, Object> objects;
};

// Throws TableError, naming the offset, for a broken stream or a class that `schema` does not have.
Graph ParseGraph(std::string_view stream, const TableSchema& schema);

}  // namespace orv::nrbf
