/*
 * Compiles a workbook sheet by sheet, with a fresh SheetCompiler for each sheet taken. For a
 * table, GetScriptContent must run first, as it fills the schema and the paraColumn by which
 * WriteToData_List reads the rows. Global values take another path, with one field to a row and a
 * script of their own, while the tables' definitions gather into one script written at the end.
 * Names, types and values are parsed through ParseCell, which adds the cell's place to a fault;
 * ProcessExcel adds the path.
 */
#include "core/config/compiler/excel_process.h"

#include <fmt/format.h>

#include <set>

#include "core/config/compiler/cell_data.h"
#include "core/config/compiler/script_creater.h"
#include "core/config/compiler/sheet_layout.h"
#include "core/config/compiler/table_output.h"
#include "core/config/format/table_error.h"

namespace orv::ExcelProcess {
namespace {

constexpr std::string_view SvalueCode = "SVALUE";
// Indexed by the value of DataFileType, so the order must match: 0 gives AllDataStruct, 1
// LocalizationStruct.
constexpr const char* dataTypeToFileName[] = {"AllDataStruct", "LocalizationStruct"};

struct CellPosition {
  int row, column;
};

// Compiles one sheet, which is either a table or the global values.
class SheetCompiler {
 public:
  SheetCompiler(const Sheet& sheet, const Options& options) : sheet_(sheet), options_(options) {
    if (!ScriptCreater::IsPlainIdentifier(sheet.name)) {
      throw TableError("sheet " + sheet.name + ": its name is not a plain identifier");
    }
    if (sheet.RowCount() > 0 && sheet.RowCount() < kFirstDataRow) {
      throw TableError("sheet " + sheet.name + ": it needs a comment row, a type row and a name row");
    }
  }

  // Collects the used columns and returns the definitions of the record and its holder.
  std::string GetScriptContent() {
    TableSchema& schema = table_.schema;
    // The sheet Item gives ItemInfo and AllItemStruct.
    schema = {sheet_.name + "Info", AllStructClassName(sheet_.name)};
    options_.log("正在生成" + schema.recordClass);
    for (const int column : CommentedColumns()) {
      // A column needs all three header cells; one with a comment but no type or no name is left
      // out.
      if (sheet_.Cell(kTypeRow, column).empty() || sheet_.Cell(kNameRow, column).empty()) continue;
      Declare({kNameRow, column}, {kTypeRow, column});
      // Grows in step with the fields: if columns 0 and 2 are used, paraColumn is {0, 2} and field
      // 1 is read from column 2.
      paraColumn.push_back(column);
    }
    return RecordDefinition() +
           ScriptCreater::GetContent(schema.holderClass,
                                     ScriptCreater::GetHolderParagraph(schema.recordClass));
  }

  void WriteToData_List() {
    options_.log("正在处理" + sheet_.name);
    for (const int row : DataRows()) {
      // DataRows asks that the first cell be there; one that holds nothing but spaces still drops
      // the row.
      if (sheet_.Cell(row, 0).find_first_not_of(' ') == std::string_view::npos) continue;
      TableRow& values = table_.rows.emplace_back();
      for (const TableField& field : table_.schema.fields) {
        // The number of values so far is the index of the field at hand, which holds as long as
        // each turn pushes exactly one.
        const int column = paraColumn[values.size()];
        options_.log(fmt::format("当前表：{0}  当前变量：{1}  当前行：{2}  当前列：{3}  读取的内容：{4}",
                                 sheet_.name, field.name, row, column + 1, sheet_.Cell(row, column)));
        values.push_back(Convert({row, column}, field));
      }
    }
    WriteFiles();
  }

  // The global values stand one to a row, in columns found by their labels.
  void DealWithSValue() {
    table_.schema = {sheet_.name};
    const std::vector<int> rows = DataRows();
    const int nameColumn = LabelledColumn("NAME"), typeColumn = LabelledColumn("TYPE");
    // Field i comes from rows[i]; the value loop below relies on this to find its row again.
    for (const int row : rows) Declare({row, nameColumn}, {row, typeColumn});
    // Written before the values are read, so a bad value stops the data files but not this script.
    ScriptCreater::CreateScripts(options_.scriptsPath, sheet_.name, RecordDefinition());
    if (options_.isOnlyCreateScripts) return;

    options_.log(fmt::format("{}  {}", sheet_.name, sheet_.RowCount()));
    const int valueColumn = LabelledColumn("VALUE");
    TableRow& values = table_.rows.emplace_back();
    for (const TableField& field : table_.schema.fields) {
      values.push_back(Convert({rows[values.size()], valueColumn}, field));
    }
    WriteFiles();
  }

 private:
  std::vector<int> CommentedColumns() const {
    std::vector<int> columns;
    if (!sheet_.rows.contains(kCommentRow)) return columns;
    for (const auto& [column, comment] : sheet_.rows.at(kCommentRow)) columns.push_back(column);
    return columns;
  }

  // Looks only at columns with a comment; if a label occurs twice, the last one found wins.
  int LabelledColumn(std::string_view label) const {
    int found = 0;
    for (const int column : CommentedColumns()) {
      if (InCapitals(sheet_.Cell(kNameRow, column)) == label) found = column;
    }
    return found;
  }

  // The rows below the header whose first cell is filled.
  std::vector<int> DataRows() const {
    std::vector<int> rows;
    for (const auto& [row, cells] : sheet_.rows) {
      if (row >= kFirstDataRow && cells.contains(0)) rows.push_back(row);
    }
    return rows;
  }

  // Hands the cell's text to `parse`, and adds the cell's place to what that throws.
  auto ParseCell(CellPosition cell, auto parse) const {
    try {
      const std::string_view text = sheet_.Cell(cell.row, cell.column);
      if (sheet_.unresolved.contains({cell.row, cell.column})) {
        // Thrown inside the try, so that this message gets the cell's place as well.
        throw TableError(fmt::format("the formula has no result ({})", text));
      }
      return parse(text);
    } catch (const TableError& error) {
      throw TableError(sheet_.Place(cell.row, cell.column) + ": " + error.what());
    }
  }

  void Declare(CellPosition nameCell, CellPosition typeCell) {
    std::string name = ParseCell(nameCell, [this](std::string_view cell) {
      std::string text(cell);
      if (!ScriptCreater::IsPlainIdentifier(text))
        throw TableError('"' + text + "\" is not a plain identifier");
      // Compared by member name, so two different texts that lead to the same member clash too.
      if (!members_.insert(ScriptCreater::MemberName(text)).second) {
        throw TableError("the field " + text + " is declared twice");
      }
      return text;
    });
    table_.schema.fields.push_back({std::move(name), ParseCell(typeCell, ParseTypeKeyword)});
  }

  FieldValue Convert(CellPosition cell, const TableField& field) const {
    return ParseCell(cell, [&field](std::string_view text) { return CellDataToObject(text, field.type); });
  }

  std::string RecordDefinition() const {
    return ScriptCreater::GetContent(table_.schema.recordClass,
                                     ScriptCreater::GetParagraphFromParametes(table_.schema.fields));
  }

  void WriteFiles() const {
    // The sheet Item gives Item_data, for the XML copy and the binary file alike.
    const std::string fileName = sheet_.name + "_data";
    SerilizationTool::XmlSerilize(table_, fileName, options_.xmlFilePath);
    SerilizationTool::BinarySerilize(table_, fileName, options_.StreamingFilePath);
  }

  // These two are references, so the sheet and the options must outlive the compiler.
  const Sheet& sheet_;
  const Options& options_;
  TableData table_;
  std::vector<int> paraColumn;  // the column of each field
  std::set<std::string> members_;
};

}  // namespace

void ProcessExcel(const std::string& path, const Options& options) {
  const Workbook workbook = ReadWorkbook(path);
  try {
    AnalyzeExcelData(workbook, options);
  } catch (const TableError& error) {
    throw TableError(path + ": " + error.what());
  }
  options.log("<color=cyan>解析完成 生成数据成功</color>");
}

// Takes the options by value, since it fills in the defaults: with "out" as StreamingFilePath, the
// XML goes to out/Temp and the scripts to out/Scripts.
void AnalyzeExcelData(const Workbook& result, Options options) {
  if (options.xmlFilePath.empty()) options.xmlFilePath = options.StreamingFilePath + "/Temp";
  if (options.scriptsPath.empty()) options.scriptsPath = options.StreamingFilePath + "/Scripts";
  const int sheetCount = static_cast<int>(result.size());
  if (options.tableCounts == 0) options.tableCounts = sheetCount;
  // Checked before anything is written. A count of 0 has become sheetCount by now, and passes.
  if (options.tableCounts < 0 || options.tableCounts > sheetCount) {
    throw TableError(
        fmt::format("{} sheets were asked for, but there are {}", options.tableCounts, sheetCount));
  }

  std::string definitions;
  for (int index = 0; index < options.tableCounts; ++index) {
    const Sheet& sheet = result[index];
    // A skipped sheet still counts: with tableCounts 3 and one note among the first three, two are
    // compiled.
    if (sheet.name.find_first_of("&(") != std::string::npos) continue;  // the authors' own notes
    SheetCompiler compiler(sheet, options);
    if (InCapitals(sheet.name) == SvalueCode) {
      compiler.DealWithSValue();
      continue;
    }
    // Data files are written sheet by sheet, but these definitions after the loop: a fault in the
    // third table leaves the files of the first two and does not touch the shared script.
    definitions += compiler.GetScriptContent();
    if (!options.isOnlyCreateScripts) compiler.WriteToData_List();
  }
  ScriptCreater::CreateScripts(options.scriptsPath,
                               dataTypeToFileName[static_cast<int>(options.dataFileType)], definitions);
}

std::string AllStructClassName(const std::string& name) {
  return "All" + name + "Struct";
}

}  // namespace orv::ExcelProcess
