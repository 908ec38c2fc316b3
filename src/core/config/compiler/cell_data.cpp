/*
 * Turns cell text into typed values. CellDataToObject picks the way by field type: single numbers
 * go to ParseNumber, arrays are first cut up by Split, and strings pass through untouched. A
 * single empty cell is dealt with before ParseNumber, which itself refuses empty text.
 */
#include "core/config/compiler/cell_data.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/config/format/table_error.h"

namespace orv::ExcelProcess {
namespace {

constexpr std::pair<std::string_view, FieldType> kKeywords[] = {
    {"INT", FieldType::Int},        {"FLOAT", FieldType::Float},        {"STRING", FieldType::String},
    {"INT[]", FieldType::IntArray}, {"FLOAT[]", FieldType::FloatArray}, {"STRING[]", FieldType::StringArray}};
constexpr std::string_view kWideComma = "，";
constexpr std::string_view kBlanks = " \t\r\n";

// Apart from outer blanks, the whole text must be the number: "3.5" is no int, since parsing stops
// at the point. Blanks alone throw, and so does an empty piece of an array, as in "1,,2".
template <class Number>
Number ParseNumber(std::string_view text) {
  std::string_view digits = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  if (!digits.empty()) digits.remove_prefix(digits.find_first_not_of(kBlanks));
  // from_chars takes no plus sign, so one is removed; "+-5" keeps its plus and is refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars reads "inf" and "nan" as floats, hence the check for a finite number.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
    throw TableError('"' + std::string(text) + "\" is not " +
                     (std::is_integral_v<Number> ? "an int" : "a float"));
  }
  return number;
}

// Brackets are dropped wherever they stand: "[1,2]" gives "1" and "2". An empty cell gives no
// pieces, but "1," gives two, the second empty.
std::vector<std::string> Split(std::string_view cell) {
  std::vector<std::string> pieces(cell.empty() ? 0 : 1);
  while (!cell.empty()) {
    const bool isWideComma = cell.starts_with(kWideComma);
    if (isWideComma || cell.front() == ',') {
      pieces.emplace_back();
    } else if (cell.front() != '[' && cell.front() != ']') {
      // Copies byte by byte; in UTF-8 no byte of a longer character equals a comma or a bracket,
      // so such characters come through whole.
      pieces.back() += cell.front();
    }
    cell.remove_prefix(isWideComma ? kWideComma.size() : 1);
  }
  return pieces;
}

template <class Number>
std::vector<Number> ParseNumbers(std::string_view cell) {
  std::vector<Number> numbers;
  for (const std::string& piece : Split(cell)) numbers.push_back(ParseNumber<Number>(piece));
  return numbers;
}

}  // namespace

FieldType ParseTypeKeyword(std::string_view keyword) {
  for (const auto& [name, type] : kKeywords) {
    if (InCapitals(keyword) == name) return type;
  }
  throw TableError('"' + std::string(keyword) + "\" is not int, float, string or an array of them");
}

FieldValue CellDataToObject(std::string_view cell, FieldType type) {
  switch (type) {
    case FieldType::Int:
      return CellDataToInt(cell);
    case FieldType::Float:
      return CellDataToFloat(cell);
    case FieldType::IntArray:
      return ParseNumbers<int>(cell);
    case FieldType::FloatArray:
      return ParseNumbers<float>(cell);
    case FieldType::StringArray:
      return Split(cell);
    case FieldType::String:
      break;
  }
  return std::string(cell);
}

int CellDataToInt(std::string_view cell) {
  return cell.empty() ? 0 : ParseNumber<int>(cell);
}

float CellDataToFloat(std::string_view cell) {
  return cell.empty() ? 0 : ParseNumber<float>(cell);
}

// Changes ASCII letters alone; other bytes stay as they are, whatever the locale.
std::string InCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& letter : capitals) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return capitals;
}

}  // namespace orv::ExcelProcess
