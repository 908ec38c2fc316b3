/*
 * Locates a data file, reads it whole and decodes it against a schema into rows of variants, which
 * the templates in the header turn into records.
 */
#include "core/config/data_file.h"

#include "core/config/format/nrbf.h"
#include "core/config/format/table_error.h"
#include "core/config/format/table_file.h"
#include "engine/base/log.h"
#include "engine/platform/folders.h"

namespace orv::SerilizationTool {

std::string GetPathForWWWLoad(const std::string& path) {
  // The closing slash belongs to the result, because DataFilePath appends the file name directly.
  return (path.empty() ? PackagedPath("tables") : path) + '/';
}

std::string DataFilePath(const std::string& fileName, const std::string& path) {
  return GetPathForWWWLoad(path) + fileName + kDataFileExtension;
}

std::vector<TableRow> ReadRows(const TableSchema& schema, const std::string& fileName,
                               const std::string& path) {
  const std::string file = DataFilePath(fileName, path);
  const std::string stream = ReadTableFile(file);
  Log(std::to_string(stream.size()));
  try {
    std::vector<TableRow> rows = nrbf::Read(stream, schema);
    Log("读取数据完毕" + schema.RootClass());
    return rows;
  } catch (const TableError& error) {
    // nrbf::Read sees only bytes and a schema, so the file's location is added here.
    throw TableError(file + ": " + error.what());
  }
}

}  // namespace orv::SerilizationTool
