#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

// A grid of texts, counted from 0. Only filled cells are stored, so a stray cell far away costs nothing.
struct Sheet {
  std::string name;
  std::map<int, std::map<int, std::string>> rows;
  // Formulas that failed or were never worked out, by row and column. Only one that a table uses is a fault.
  std::set<std::pair<int, int>> unresolved;

  // Empty for a cell that is not there.
  std::string_view Cell(int row, int column) const;
  void SetCell(int row, int column, std::string text);
  int RowCount() const { return rows.empty() ? 0 : rows.rbegin()->first + 1; }

  // "sheet MH, row 4, column C", as a spreadsheet program counts.
  std::string Place(int row, int column) const;
};

using Workbook = std::vector<Sheet>;

// Reads an Office Open XML spreadsheet. Throws TableError.
Workbook ReadWorkbook(const std::string& path);

// Writes one, with the three header rows frozen and numbers stored as numbers. Throws TableError.
void WriteWorkbook(const Workbook& workbook, const std::string& path);

// Reads comma-separated UTF-8 text (RFC 4180). Throws TableError.
Sheet ParseCsv(std::string name, std::string_view text);

}  // namespace orv
