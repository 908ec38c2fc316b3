/*
 * Runs the workbook compiler on small sheets written as CSV and looks at what it leaves in a
 * temporary folder: data files, their XML copies under Temp and C++ definitions under Scripts.
 * Compile saves the sheets as a real workbook and processes it with the fixture's options, which a
 * test changes beforehand; Rows reads a data file back. Faulty sheets go straight to
 * AnalyzeExcelData, which must name the place and write nothing.
 */
#include <filesystem>

#include "core/config/compiler/excel_process.h"
#include "core/config/compiler/table_output.h"
#include "core/config/format/nrbf.h"
#include "core/config/format/table_file.h"
#include "engine/platform/files.h"
#include "tests/core/config/table_testing.h"

namespace orv {
namespace {

using testing::HasSubstr;

// ToyTable, with a column that has no comment, a row of spaces and a blank line.
constexpr char kToyCsv[] =
    "\xEF\xBB\xBF"
    "c,,c,c,c,c,c\r\n"
    "INT,int,Float,string,int[],float[],string[]\r\n"
    "id,draft,weight,name,sizes,odds,tags\r\n"
    "1,?,1E-3,莓莓 & <布丁>,\"[1，2, 3]\",\"0.5,-2\",\" a ,,b\"\n"
    "  ,,not a number\n"
    "\n"
    "1000";

class TableCompiler : public testing::Test {
 protected:
  void Compile(const Workbook& workbook) {
    WriteWorkbook(workbook, Path("book.xlsx"));
    ExcelProcess::ProcessExcel(Path("book.xlsx"), options);
  }
  std::string Path(const std::string& file) const { return folder.Path() + '/' + file; }
  std::vector<TableRow> Rows(const std::string& sheet, const TableSchema& schema) const {
    return nrbf::Read(ReadTableFile(Path(sheet + "_data.bytes")), schema);
  }

  TemporaryFolder folder;
  // StreamingFilePath alone moves all output into the folder, Scripts and Temp included. The
  // folder must be declared first, as its path is used here.
  ExcelProcess::Options options{.StreamingFilePath = folder.Path()};
  const Sheet toys = ParseCsv("Toy", kToyCsv);
};

TEST_F(TableCompiler, WritesTheDataAndItsXmlCopyAndSkipsNoteSheets) {
  // Neither note sheet has a plain identifier as its name, so both are passed over; their single
  // cell could not be compiled as a table.
  Compile({ParseCsv("Notes(old)", "x"), toys, ParseCsv("Q&A", "x")});
  const TableData expected = ToyTable();
  // The row of spaces is dropped before its "not a number" can fail as a weight. The last row has
  // only an id, and its missing cells become 0 or empty.
  EXPECT_EQ(Rows("Toy", expected.schema), expected.rows);
  EXPECT_EQ(SerilizationTool::XmlDeserilize(expected.schema, "Toy_data", Path("Temp")).rows, expected.rows);
  EXPECT_THAT([&] { SerilizationTool::XmlDeserilize({"Other"}, "Toy_data", Path("Temp")); },
              FailsWith("the root is not Other"));
}

TEST_F(TableCompiler, FindsTheGlobalValuesByTheirLabels) {
  // Columns are found by label, whatever their order or case. The last one is also called value
  // but has no comment in the first row, so its "no" is ignored. An empty first cell leaves out
  // the row called skipped, whereas a single space there keeps pair.
  Compile({ParseCsv("SValue",
                    "c,c,c,c,\n\nnote,Value,TYPE,name,value\n"
                    "first,007,string,code,no\n,9,int,skipped\n ,\"1,2\",int[],pair\n")});
  const TableSchema schema{"SValue", "", {{"code", FieldType::String}, {"pair", FieldType::IntArray}}};
  EXPECT_EQ(Rows("SValue", schema), (std::vector<TableRow>{{"007", std::vector{1, 2}}}));
  EXPECT_THAT(ReadTableFile(Path("Scripts/SValue.h")), HasSubstr("std::vector<int> pair{};"));
}

TEST_F(TableCompiler, WritesOnlyWhatIsAskedFor) {
  options.isOnlyCreateScripts = true;
  // Only the first sheet is compiled, so Toy must not turn up in the definitions. The field called
  // typename gets an underscore because it is a C++ keyword.
  options.tableCounts = 1;
  options.dataFileType = ExcelProcess::DataFileType::本地化文件;
  Compile({ParseCsv("Word", "c\nstring\ntypename\nx"), toys});
  const std::string definitions = ReadTableFile(Path("Scripts/LocalizationStruct.h"));
  EXPECT_THAT(definitions, HasSubstr("std::string typename_{};"));
  EXPECT_THAT(definitions, Not(HasSubstr("ToyInfo")));
  EXPECT_FALSE(FileExists(Path("Word_data.bytes")));

  options.tableCounts = 2;
  EXPECT_THAT([&] { Compile({toys}); }, FailsWith("2 sheets were asked for"));
}

TEST_F(TableCompiler, LeavesTheDefinitionsAloneWhenOnlyRowsChange) {
  Compile({toys});
  const std::string header = Path("Scripts/AllDataStruct.h");
  // Both compilations may fall within one tick of the file clock; a stamp set back by an hour
  // makes any rewrite visible.
  const auto earlier = std::filesystem::last_write_time(header) - std::chrono::hours(1);
  std::filesystem::last_write_time(header, earlier);
  // The sample ends without a line break, so this adds a third row with just the id 3.
  Compile({ParseCsv("Toy", std::string(kToyCsv) + "\n3")});
  EXPECT_EQ(Rows("Toy", ToyTable().schema).size(), 3u);
  EXPECT_TRUE(std::filesystem::last_write_time(header) == earlier);
}

TEST_F(TableCompiler, NamesThePlaceOfAFault) {
  // Messages count rows from 1 and name columns by letter, as a spreadsheet does. Blank lines
  // count too: in the first case 1.5 stands in row 6 because row 5 is empty.
  const struct {
    const char *sheet, *csv, *message;
  } cases[] = {
      {"Toy", "c,c\nint,int\nid,n\n1,2\n\n2,1.5", "sheet Toy, row 6, column B: \"1.5\" is not an int"},
      {"Toy", "c\nint\nid\n2147483648", "row 4, column A"},
      {"Toy", "c\nfloat\nx\nnan", "is not a float"},
      {"Toy", "c\nfloat\nx\n1e39", "is not a float"},
      {"Toy", "c\nint[]\nids\n\"1,,2\"", "row 4, column A"},
      {"Toy", "c\nbool\nid", "row 2, column A: \"bool\""},
      {"Toy", "c,c\nint,int\nid,id", "row 3, column B: the field id is declared twice"},
      {"Toy", "c\nint\nx; int y", "row 3, column A: \"x; int y\" is not a plain identifier"},
      {"Toy", "c\nint", "needs a comment row"},
      {"../Toy", "c\nint\nid", "not a plain identifier"},
      {"SValue", "c,c,c\n\nname,type,value\na,int,1\nb,int,x", "sheet SValue, row 5, column C"},
      {"Toy", "c\nint\nid\n\"1", "row 4, column A: the quote is never closed"},
      {"Toy", "c,\"d\"e", "row 1, column B"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ExcelProcess::AnalyzeExcelData({ParseCsv(fault.sheet, fault.csv)}, options); },
                FailsWith(fault.message));
  }
  // All the cases share one folder, so a file written by any of them before its fault was found
  // would show up here.
  EXPECT_FALSE(FileExists(Path("Toy_data.bytes")));
  EXPECT_FALSE(FileExists(Path("Scripts/AllDataStruct.h")));
}

}  // namespace
}  // namespace orv
