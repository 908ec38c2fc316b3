#include <filesystem>
#include <iostream>

#include "core/config/compiler/workbook.h"
#include "core/config/format/table_file.h"

// Packs CSV files into one workbook, a sheet each, named after the file.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: orvessa-workbook OUT.xlsx SHEET.csv...\n";
    return 2;
  }
  try {
    orv::Workbook workbook;
    for (int i = 2; i < argc; ++i) {
      workbook.push_back(
          orv::ParseCsv(std::filesystem::path(argv[i]).stem().string(), orv::ReadTableFile(argv[i])));
    }
    orv::WriteWorkbook(workbook, argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "orvessa-workbook: " << error.what() << '\n';
    return 1;
  }
}
