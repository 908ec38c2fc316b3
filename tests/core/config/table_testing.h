/*
 * Gives the table tests a matcher for failures and a sample table, whose second row has 0 or
 * nothing in each field after the id.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/config/format/table_data.h"
#include "core/config/format/table_error.h"

namespace orv {

// Takes a callable, so wrap the call in a lambda. The message need only contain the words, but an
// exception of another type does not match.
inline auto FailsWith(const std::string& words) {
  return testing::ThrowsMessage<TableError>(testing::HasSubstr(words));
}

// A small table with a field of every type.
inline TableData ToyTable() {
  using Texts = std::vector<std::string>;
  return {{"ToyInfo",
           "AllToyStruct",
           {{"id", FieldType::Int},
            {"weight", FieldType::Float},
            {"name", FieldType::String},
            {"sizes", FieldType::IntArray},
            {"odds", FieldType::FloatArray},
            {"tags", FieldType::StringArray}}},
          {{1, 0.001f, "莓莓 & <布丁>", std::vector{1, 2, 3}, std::vector{0.5f, -2.f}, Texts{" a ", "", "b"}},
           {1000, 0.f, "", std::vector<int>{}, std::vector<float>{}, Texts{}}}};
}

}  // namespace orv
