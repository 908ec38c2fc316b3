/*
 * Writes sheets of text to a spreadsheet file through libxlsxwriter. WriteSheet reports a failure
 * as text instead of throwing, so that WriteWorkbook, which owns the book, can release it before
 * the exception leaves. The file itself is put together only in workbook_close.
 */
#include <fmt/format.h>
#include <xlsxwriter.h>

#include <charconv>
#include <cmath>

#include "core/config/compiler/sheet_layout.h"
#include "core/config/compiler/workbook.h"
#include "core/config/format/table_error.h"

namespace orv {
namespace {

// A cell becomes a number only when that reads back as the same text: "007" and "1.50" stay texts.
lxw_error WriteCell(lxw_worksheet* page, int row, int column, const std::string& text, lxw_format* format) {
  // The result of from_chars needs no check: a failed parse leaves 0 and 12a gives 12, and neither
  // prints as the original text.
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also accepts INF and NAN, which would print back unchanged, so only finite values
  // may pass as numbers.
  if (std::isfinite(number) && fmt::format("{:.15G}", number) == text) {
    return worksheet_write_number(page, row, column, number, format);
  }
  return worksheet_write_string(page, row, column, text.c_str(), format);
}

// Returns what went wrong, or nothing.
std::string WriteSheet(lxw_workbook* book, const Sheet& sheet, lxw_format* headerFormat) {
  lxw_worksheet* page = workbook_add_worksheet(book, sheet.name.c_str());
  // The library refuses names that are too long, contain forbidden characters or are already
  // taken.
  if (!page) return sheet.name + " cannot be a sheet's name";
  worksheet_freeze_panes(page, kFirstDataRow, 0);
  for (const auto& [row, cells] : sheet.rows) {
    for (const auto& [column, text] : cells) {
      const lxw_error error =
          WriteCell(page, row, column, text, row < kFirstDataRow ? headerFormat : nullptr);
      if (error) return sheet.Place(row, column) + ": " + lxw_strerror(error);
    }
  }
  return {};
}

}  // namespace

void WriteWorkbook(const Workbook& workbook, const std::string& path) {
  lxw_workbook* book = workbook_new(path.c_str());
  if (!book) throw TableError(path + ": cannot be written");
  lxw_format* headerFormat = workbook_add_format(book);
  format_set_bold(headerFormat);
  for (const Sheet& sheet : workbook) {
    if (const std::string fault = WriteSheet(book, sheet, headerFormat); !fault.empty()) {
      lxw_workbook_free(book);
      throw TableError(fmt::format("{}: {}", path, fault));
    }
  }
  // workbook_close frees the book even when it fails, so nothing is released here.
  if (const lxw_error error = workbook_close(book)) throw TableError(path + ": " + lxw_strerror(error));
}

}  // namespace orv
