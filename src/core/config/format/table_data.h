#pragma once

#include <string>
#include <variant>
#include <vector>

namespace orv {

// In the order of FieldValue's alternatives.
enum class FieldType { Int, Float, String, IntArray, FloatArray, StringArray };

using FieldValue =
    std::variant<int, float, std::string, std::vector<int>, std::vector<float>, std::vector<std::string>>;

inline FieldType TypeOf(const FieldValue& value) {
  return static_cast<FieldType>(value.index());
}

struct TableField {
  std::string name;
  FieldType type;
};

// The classes of one data file. Its root is a holder whose `items` lists the records, or, when there is no
// holder class, the one record itself.
struct TableSchema {
  std::string recordClass;
  std::string holderClass;
  std::vector<TableField> fields;

  bool HasHolder() const { return !holderClass.empty(); }
  const std::string& RootClass() const { return HasHolder() ? holderClass : recordClass; }
};

// One value for each field of the schema.
using TableRow = std::vector<FieldValue>;

// A table apart from the record types of the game, which the compiler cannot know as it generates them.
struct TableData {
  TableSchema schema;
  std::vector<TableRow> rows;
};

}  // namespace orv
