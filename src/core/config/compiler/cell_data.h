#pragma once

#include <string>
#include <string_view>

#include "core/config/format/table_data.h"

// From the text of a cell to the value of a field. An empty cell is 0 or empty; a bad one throws TableError.
namespace orv::ExcelProcess {

// "int", "float" or "string", with "[]" for an array, in any letter case.
FieldType ParseTypeKeyword(std::string_view keyword);

FieldValue CellDataToObject(std::string_view cell, FieldType type);
int CellDataToInt(std::string_view cell);
float CellDataToFloat(std::string_view cell);

// Keywords, labels and the name of the global-values sheet are compared in capitals.
std::string InCapitals(std::string_view text);

}  // namespace orv::ExcelProcess
