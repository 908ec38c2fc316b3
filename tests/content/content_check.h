#pragma once

// What the checks of the shipped tables share. The rules take the content on trust, so a row that breaks one
// of these would otherwise show up as a crash or a dead end deep into a game.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/dbase.h"
#include "core/enums/item_type.h"
#include "engine/engine.h"

// Lighter to compile than EXPECT_TRUE, of which these checks would need hundreds.
#define REQUIRE(...) ::orv::Require(static_cast<bool>(__VA_ARGS__), #__VA_ARGS__, __FILE__, __LINE__)

namespace orv {

constexpr int kSeriesCount = 14;
constexpr int kSeriesOpenAtFirst = 3;
constexpr int kFamousSeries = 10;  // opened by a famous visitor instead of hearts
constexpr int kRoofLevel = 6;
constexpr int kMaxQuality = 5;
constexpr int kMusicType = 1;

class Content : public testing::Test {
 protected:
  Content() { DBase::Init(); }

  Engine engine;
};

void Require(bool holds, const char* condition, const char* file, int line);

// Runs `check` on every entry of a view, so that a failure names the table and the key.
template <class Key, class Value>
void Each(const std::string& table, const TableView<Key, Value>& view, auto check) {
  for (const auto& [key, value] : view) {
    SCOPED_TRACE("table " + table + ", key " + std::to_string(static_cast<int>(key)));
    check(value);
  }
}

// The same for every row of a grouped view; `check` also gets the row before it in its group, or null.
template <class Key, class Record>
void EachInGroups(const std::string& table, const TableView<Key, Rows<Record>>& view, auto check) {
  Each(table, view, [&](const Rows<Record>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i + 1) + " of that key");
      check(*rows[i], i > 0 ? rows[i - 1] : nullptr);
    }
  });
}

template <class Record>
int Count(const Rows<Record>& rows, auto matches) {
  return std::ranges::count_if(rows, [&](const Record* row) { return matches(*row); });
}

template <class Record>
int Count(const KeyedView<Record>& view, auto matches) {
  return Count(view.Values(), matches);
}

// `first` to `last`.
std::vector<int> Range(int first, int last);
bool Between(double value, double low, double high);
bool OneOf(int value, const std::vector<int>& choices);
bool IsWhole(float value);

bool IsKind(int kind, std::initializer_list<ItemType> kinds);
// An item that needs no id.
bool IsPlainKind(int kind);

// The text uses no placeholder, nor forms of a count, but those of {0} up to {count - 1}.
bool FitsArguments(const std::string& text, std::size_t count);
// Not empty, and safe for the typewriter.
bool IsDialogue(const std::string& text);

}  // namespace orv
