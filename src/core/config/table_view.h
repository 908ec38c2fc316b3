#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/config/format/table_error.h"

namespace orv {

// One index of a configuration table. Enumerates (key, value) pairs in the order the keys first appeared.
template <class Key, class Value>
class TableView {
 public:
  TableView(const char* table, const char* keyField) : table_(table), keyField_(keyField) {}

  // An absent key is a fault in the content: throws TableError, naming the table and the key.
  const Value& at(const Key& key) const {
    const Value* value = Find(key);
    if (!value) Fail(" has no row with ", key);
    return *value;
  }
  const Value& operator[](const Key& key) const { return at(key); }

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
  }
  bool contains(const Key& key) const { return Find(key) != nullptr; }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<const Value*> Values() const {
    std::vector<const Value*> values;
    for (const auto& entry : entries_) values.push_back(&entry.second);
    return values;
  }

  const Value& Add(Key key, Value&& value) {
    if (contains(key)) Fail(" has two rows with ", key);
    return entries_[key] = std::move(value);
  }
  // The list of a grouped view, created on first use.
  Value& Group(const Key& key) { return entries_[key]; }

 private:
  [[noreturn]] void Fail(const char* fault, const Key& key) const {
    const std::string start = std::string("table ") + table_ + fault + keyField_;
    if constexpr (std::is_same_v<Key, std::string>) {
      throw TableError(start + " \"" + key + '"');
    } else {
      throw TableError(start + ' ' + std::to_string(static_cast<int>(key)));
    }
  }

  const char* table_;
  const char* keyField_;
  // Unlike OrderedMap, this keeps its values in a deque: the grouped views point at them.
  tsl::ordered_map<Key, Value> entries_;
};

template <class Record>
using Rows = std::vector<const Record*>;

template <class Record>
using KeyedView = TableView<int, Record>;

template <class Record>
using GroupedView = TableView<int, Rows<Record>>;

}  // namespace orv
