#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/format/table_data.h"

// The data files' encoding: binary object streams in the published MS-NRBF format.
namespace orv::nrbf {

std::string Write(const TableData& table);

// Accepts only the classes of `schema`; absent texts and arrays read as empty. Throws TableError on anything
// else, and keeps its memory and time bounded whatever the stream claims.
std::vector<TableRow> Read(std::string_view stream, const TableSchema& schema);

}  // namespace orv::nrbf
