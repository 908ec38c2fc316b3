/*
 * Binds the command line to one ExcelProcess::Options and passes it, with the workbook path, to a
 * single ProcessExcel call. A std::exception thrown on the way is printed to stderr and gives exit
 * code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "core/config/compiler/excel_process.h"

int main(int argc, char** argv) try {
  namespace ExcelProcess = orv::ExcelProcess;
  std::string workbook;
  ExcelProcess::Options options;
  bool translations = false;
  bool quiet = false;

  CLI::App app("Compiles a workbook into the game's data files and record definitions.", "orvessa-tables");
  app.add_option("workbook", workbook, "The .xlsx file")->required();
  // A validator's empty string means success in CLI11. The check is needed because required() asks
  // only that the option is given.
  app.add_option("--out", options.StreamingFilePath, "Folder of the .bytes files")
      ->required()
      ->check([](const std::string& folder) { return folder.empty() ? "needs a folder" : ""; });
  app.add_option("--xml-out", options.xmlFilePath, "Folder of the XML copies (default: OUT/Temp)");
  app.add_option("--definitions-out", options.scriptsPath,
                 "Folder of the C++ records (default: OUT/Scripts)");
  app.add_flag("--definitions-only", options.isOnlyCreateScripts, "Write no data");
  app.add_option("--sheets", options.tableCounts, "Take only the first N sheets");
  app.add_flag("--translations", translations, "The workbook holds the translations");
  app.add_flag("--quiet", quiet, "Print only errors");
  // Returns from main on --help or a bad argument, so nothing below runs.
  CLI11_PARSE(app, argc, argv);

  if (translations) options.dataFileType = ExcelProcess::DataFileType::本地化文件;
  // With --quiet, log keeps its default from Options.
  if (!quiet) options.log = [](const std::string& line) { std::cout << line << '\n'; };
  ExcelProcess::ProcessExcel(workbook, options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "orvessa-tables: " << error.what() << '\n';
  return 1;
}
