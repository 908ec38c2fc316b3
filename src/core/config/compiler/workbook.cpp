/*
 * Implements the sparse grid of cell texts and fills one from comma-separated text. ParseCsv eats
 * its view from the front through Consume and TakeUntil, so the rest of the text and the two
 * counters are its whole state.
 */
#include "core/config/compiler/workbook.h"

#include <algorithm>

#include "core/config/format/table_error.h"

namespace orv {
namespace {

constexpr int kLetters = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The stop itself stays in the text. Without one, find_first_of gives npos and everything is
// taken.
std::string TakeUntil(std::string_view& text, std::string_view stops) {
  std::string taken(text.substr(0, text.find_first_of(stops)));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

std::string_view Sheet::Cell(int row, int column) const {
  const auto cells = rows.find(row);
  if (cells == rows.end()) return {};
  const auto cell = cells->second.find(column);
  return cell == cells->second.end() ? std::string_view() : cell->second;
}

void Sheet::SetCell(int row, int column, std::string text) {
  // An empty text does not erase: a cell filled earlier keeps what it has.
  if (!text.empty()) rows[row][column] = std::move(text);
}

std::string Sheet::Place(int row, int column) const {
  std::string letters;
  // The letters have no zero, hence the - 1: column 27 gives B, then 27 / 26 - 1 = 0 gives A, so
  // AB.
  for (; column >= 0; column = column / kLetters - 1) {
    letters.insert(letters.begin(), static_cast<char>('A' + column % kLetters));
  }
  return "sheet " + name + ", row " + std::to_string(row + 1) + ", column " + letters;
}

Sheet ParseCsv(std::string name, std::string_view text) {
  Sheet sheet{std::move(name)};
  Consume(text, kByteOrderMark);
  for (int row = 0, column = 0; !text.empty();) {
    std::string cell;
    if (Consume(text, "\"")) {
      // A doubled quote inside a quoted cell stands for one quote, so the cell goes on after it.
      for (cell = TakeUntil(text, "\""); Consume(text, "\"\"");) cell += '"' + TakeUntil(text, "\"");
      if (!Consume(text, "\"")) throw TableError(sheet.Place(row, column) + ": the quote is never closed");
    } else {
      cell = TakeUntil(text, ",\r\n");
    }
    sheet.SetCell(row, column, std::move(cell));
    // The end of the text closes a row too, so the last line needs no line break.
    if (Consume(text, ",")) {
      ++column;
    } else if (Consume(text, "\r\n") || Consume(text, "\n") || text.empty()) {
      ++row;
      column = 0;
    } else {
      throw TableError(sheet.Place(row, column) + ": a comma or the end of the line should follow the cell");
    }
  }
  return sheet;
}

}  // namespace orv
