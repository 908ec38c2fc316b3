#pragma once

#include <functional>
#include <string>

#include "core/config/compiler/workbook.h"

// The table compiler: turns each sheet of a workbook into a record definition, a data file and an XML copy.
// The first fault stops it with a TableError that names the sheet, the row and the column.
namespace orv::ExcelProcess {

// The content workbook, or the translations.
enum class DataFileType { 文档 = 0, 本地化文件 = 1 };

struct Options {
  std::string StreamingFilePath;  // the folder of the data files
  std::string xmlFilePath;        // of the XML copies; empty: Temp, below the data files
  std::string scriptsPath;        // of the definitions; empty: Scripts, below the data files
  bool isOnlyCreateScripts = false;
  int tableCounts = 0;  // how many sheets to take, from the first; 0: all
  DataFileType dataFileType = DataFileType::文档;
  std::function<void(const std::string&)> log = [](const std::string&) {};
};

void ProcessExcel(const std::string& path, const Options& options);
void AnalyzeExcelData(const Workbook& result, Options options);

std::string AllStructClassName(const std::string& name);

}  // namespace orv::ExcelProcess
