#pragma once

#include <string>

#include "core/config/format/table_data.h"

// The two forms in which a compiled table is stored, as `path`/`fileName` and an extension. All throw
// TableError.
namespace orv::SerilizationTool {

// The data file that the game loads.
void BinarySerilize(const TableData& table, const std::string& fileName, const std::string& path);

// The same for people to read, with elements named after the classes and fields.
void XmlSerilize(const TableData& table, const std::string& fileName, const std::string& path);

// Reads such a copy back. A root of another class than the schema's is an error.
TableData XmlDeserilize(const TableSchema& schema, const std::string& fileName, const std::string& path);

}  // namespace orv::SerilizationTool
