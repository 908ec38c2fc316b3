// Sums that cannot overflow and look-ups that cannot throw, for operations that must never store nonsense.
#pragma once

#include <string_view>

#include "core/config/table_view.h"
#include "core/log.h"
#include "engine/base/math.h"

namespace orv {

constexpr int SaturatingAdd(int a, int b) {
  return ClampToInt(int64_t{a} + b);
}

// The row of that id; null, after a red line that names `what`, when the table lacks it.
template <class Value>
const Value* CheckedRow(const TableView<int, Value>& table, int id, std::string_view what) {
  const Value* row = table.Find(id);
  if (!row) LogCheck("配置表里没有{0}{1}", what, id);
  return row;
}

// The same for the row at one position of a group, such as a level.
template <class Key, class Row>
const Row* CheckedLevel(const TableView<Key, Rows<Row>>& table, Key key, int index, std::string_view what) {
  const Rows<Row>* rows = table.Find(key);
  if (rows && index >= 0 && index < std::ssize(*rows)) return (*rows)[index];
  LogCheck("配置表里没有{0}{1}的第{2}行", what, static_cast<int>(key), int64_t{index} + 1);
  return nullptr;
}

}  // namespace orv
