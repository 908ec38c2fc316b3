/*
 * Follows the tables from the build's workbooks to the views that the program reads. The fixture
 * compiles the workbooks into a temporary packaged folder, DBase::Init loads the files from there,
 * and the views are compared with the CSV sources. The tests of failing starts replace, remove or
 * damage the MH file between the fixture's constructor and Init, which must then throw an error
 * that names that file. The Tables tests need no files and add their rows by hand. Every test has
 * an Engine of its own, created before the first Service call.
 */
#include "core/config/dbase.h"

#include "core/config/compiler/cell_data.h"
#include "core/config/compiler/excel_process.h"
#include "core/config/compiler/sheet_layout.h"
#include "core/config/format/table_file.h"
#include "core/config/tables.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "tests/core/config/table_testing.h"

namespace orv {
namespace {

using testing::ElementsAre;

template <class Record>
std::vector<int> Ids(const Rows<Record>& rows) {
  std::vector<int> ids;
  for (const Record* row : rows) ids.push_back(row->id);
  return ids;
}

TEST(Tables, GroupsKeepFileOrderAndSortStably) {
  Engine engine;
  int id = 0;
  for (const auto& [type, amount] : {std::pair{24, 1.f}, {15, 10.5f}, {15, 10.f}, {15, 10.5f}, {15, 10.f}}) {
    Service<Tables>().Add(UnlockConditionInfo{.id = ++id, .type = type, .amount = amount});
  }
  // Far more rows than any first allocation holds: the groups must still point at the right ones.
  while (id < 500) Service<Tables>().Add(UnlockConditionInfo{.id = ++id, .type = 23});
  // Groups come in the order in which their type first appears, not in numeric order.
  EXPECT_THAT(DBase::allUnlockConditionsBytypes().Keys(), ElementsAre(24, 15, 23));
  // Rows 2 to 5 have the amounts 10.5, 10, 10.5 and 10. Sorting by amount puts 3 and 5 before 2
  // and 4, and equal amounts keep the order in which they were added.
  EXPECT_THAT(Ids(DBase::allUnlockConditionsBytypes()[15]), ElementsAre(3, 5, 2, 4));
  // The addresses are compared: a group refers to the table's own row, not to a copy.
  EXPECT_EQ(DBase::allUnlockConditionsBytypes()[24].front(), &DBase::allUnlockConditions()[1]);
}

TEST(Tables, BadKeysNameTheTable) {
  Engine engine;
  Tables& tables = Service<Tables>();
  tables.Add(HeartInfo{.id = 1, .unlock = 4});
  tables.Add(LocalizationInfo{.id = 1, .chineseValue = "好"});
  // This view is keyed by unlock, not by id, so the row with id 1 and unlock 4 is not found under
  // 1. For the same reason a second row with unlock 4 is refused although its id is new.
  EXPECT_THAT([] { DBase::allSeriesUnlockConditions()[1]; },
              FailsWith("table Heart has no row with unlock 1"));
  EXPECT_THAT([&] { tables.Add(HeartInfo{.id = 2, .unlock = 4}); }, FailsWith("two rows with unlock 4"));
  EXPECT_THAT([&] { tables.Add(LocalizationInfo{.id = 2, .chineseValue = "好"}); }, FailsWith("\"好\""));
  // The text is itself a key, so a row without one cannot be stored, and the message falls back on
  // the id to name it.
  EXPECT_THAT([&] { tables.Add(LocalizationInfo{.id = 3}); }, FailsWith("id 3 has no chineseValue"));
}

// Compiles the build's two workbooks into a packaged folder of the test's own.
class DBaseLoading : public testing::Test {
 protected:
  DBaseLoading() {
    Service<Folders>().packaged = folder.Path();
    ExcelProcess::ProcessExcel(ORVESSA_WORKBOOK_DIR "/content.xlsx", options);
    ExcelProcess::ProcessExcel(ORVESSA_WORKBOOK_DIR "/translations.xlsx", options);
  }

  static Sheet Source(const std::string& name) {
    return ParseCsv(name, ReadTableFile("content/tables/" + name + ".csv"));
  }

  // Every field of every row of the view equals its cell in the CSV file.
  template <class Key, class Value>
  static void ExpectLoaded(const std::string& name, const TableView<Key, Value>& view) {
    const Sheet sheet = Source(name);
    std::vector<TableRow> loaded, written;
    const auto add = [&loaded](auto record) {
      // Fields are collected in the order VisitFields gives them, which has to match the column
      // order of the sheet for the rows to compare equal.
      TableRow& values = loaded.emplace_back();
      record.VisitFields([&values](const char*, const auto& field) { values.emplace_back(field); });
    };
    for (const auto& entry : view) {
      const auto& value = entry.second;
      // An entry of a grouped view is a range of row pointers; an entry of a plain view is the row
      // itself.
      if constexpr (requires { value.begin(); }) {
        for (const auto* record : value) add(*record);
      } else {
        add(value);
      }
    }
    for (int row = kFirstDataRow; row < sheet.RowCount(); ++row) {
      TableRow& values = written.emplace_back();
      // The type row decides which columns are read, so a data cell that is empty still yields a
      // value of its type.
      for (const auto& [column, type] : sheet.rows.at(kTypeRow)) {
        values.push_back(
            ExcelProcess::CellDataToObject(sheet.Cell(row, column), ExcelProcess::ParseTypeKeyword(type)));
      }
    }
    // Grouped views reorder the rows, so only the set of rows and their repetitions are compared.
    // The check for emptiness keeps two empty lists from passing as equal.
    EXPECT_TRUE(!loaded.empty() && std::ranges::is_permutation(loaded, written)) << name;
  }

  // The order of these members matters: options takes its path from folder, and toyFile takes its
  // path from options. All of them exist before the constructor's body compiles the workbooks.
  Engine engine;
  TemporaryFolder folder;
  const ExcelProcess::Options options{.StreamingFilePath = folder.Path() + "/tables"};
  const std::string toyFile = options.StreamingFilePath + "/MH_data.bytes";
};

TEST_F(DBaseLoading, CarriesEveryCellFromTheSourcesToTheViews) {
  using namespace DBase;
  std::string lastLine;
  // Init reports everything in one log message with line breaks inside it, so the last message
  // holds the task count at its start and the text added by the callback at its end.
  const LogSink sink([&lastLine](LogLevel, std::string_view line) { lastLine = line; });
  Init({[](std::string& fileString) { fileString += "registry\n"; }});
  EXPECT_THAT(lastLine,
              testing::StartsWith("读取系列信息成功, 一共" + std::to_string(AllTasks().size()) + "种任务\n"));
  EXPECT_THAT(lastLine, testing::EndsWith("类数量不足提示\nregistry\n"));

  // A grouped view serves as well as a plain one here, but then each row must be in exactly one
  // group, or the comparison fails.
  ExpectLoaded("Achiev", AllAchieves());
  ExpectLoaded("AdEvent", allADEvents());
  ExpectLoaded("Assemble", allBodyPartsByType());
  ExpectLoaded("Balloon", allBallons());
  ExpectLoaded("Bubble", allOhManBubblesByTypes());
  ExpectLoaded("Collection", allCollectionsByType());
  ExpectLoaded("Decoration", AllDecosByType());
  ExpectLoaded("Famous", allFamous());
  ExpectLoaded("Gacha", allGachas());
  ExpectLoaded("HandbookReward", allGalleryRewards());
  ExpectLoaded("Heart", allSeriesUnlockConditions());
  ExpectLoaded("Help", allHelps());
  ExpectLoaded("Localization", allLocalizations());
  ExpectLoaded("MH", AllMHs_Series());
  ExpectLoaded("MHRoom", AllRoomAccsByType());
  ExpectLoaded("MHStory", allMHStories());
  ExpectLoaded("Merchant", allMerchantsByType());
  ExpectLoaded("NotEnoughHint", allNotEnoughHintsByTypes());
  ExpectLoaded("OHman", AllOHMans());
  ExpectLoaded("RandomEvent", allRandomEvents());
  ExpectLoaded("Rate", allRates());
  ExpectLoaded("RateCondition", allRateConditions());
  ExpectLoaded("SAM", allSAMName());
  ExpectLoaded("SellMHBid", allBuyerBidByLevel());
  ExpectLoaded("SignIn", AllSignIns());
  ExpectLoaded("Task", AllTasksByLvls());
  ExpectLoaded("TimedBuilding", allTimedBuildings());
  ExpectLoaded("Travel", allTravels());
  ExpectLoaded("UnlockCondition", allUnlockConditionsBytypes());
  ExpectLoaded("Wheel", allWheels());

  constexpr int kValueColumn = 2;
  const Sheet values = Source("SValue");
  // The global values lie one below the other, one row for each field, with the value in the third
  // column (columns count from 0). The rows must follow the order of the fields, because each
  // visit simply moves one row down.
  int row = kFirstDataRow;
  Service<Tables>().sValue.VisitFields([&](const char* name, const FieldValue& field) {
    EXPECT_EQ(field, ExcelProcess::CellDataToObject(values.Cell(row++, kValueColumn), TypeOf(field))) << name;
  });
  // Rows left over after the last field would otherwise go unnoticed.
  EXPECT_EQ(row, values.RowCount());
}

TEST_F(DBaseLoading, StopsAtAMissingFile) {
  RemoveFile(toyFile);
  EXPECT_THAT([] { DBase::Init(); }, FailsWith(toyFile + ": cannot be read"));
  // Tables read before the missing file keep their rows, and loading does not go on to the later
  // ones.
  EXPECT_FALSE(DBase::AllTasks().empty());
  EXPECT_TRUE(DBase::AllDecos().empty());
}

// Empty, cut after its first byte, in half or before its last, or garbled all through.
class DamagedTableFile : public DBaseLoading, public testing::WithParamInterface<int> {
 protected:
  std::string Damaged() const {
    std::string bytes = *ReadFile(toyFile);
    switch (GetParam()) {
      case 0:
        return {};
      case 1:
        return bytes.substr(0, 1);
      case 2:
        return bytes.substr(0, bytes.size() / 2);
      case 3:
        return bytes.substr(0, bytes.size() - 1);
      default:
        // Bytes 0, 7, 14 and so on are overwritten, so the damage starts with the very first byte
        // of the header.
        for (std::size_t at = 0; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(0xFF);
        return bytes;
    }
  }
};

// The fixture compiles the workbooks afresh for each parameter, so no damage carries over to the
// next case.
TEST_P(DamagedTableFile, StopsStartUpAndIsNamed) {
  ReplaceFile(toyFile, Damaged());
  EXPECT_THAT([] { DBase::Init(); }, FailsWith(toyFile + ": "));
}
// The end of the range is excluded: the parameters are 0 to 4, and 4 takes the default branch.
INSTANTIATE_TEST_SUITE_P(Each, DamagedTableFile, testing::Range(0, 5));

TEST_F(DBaseLoading, StopsAtAnotherTablesFile) {
  // The file that takes the place is intact in itself; only the class name inside shows that it
  // belongs to another table.
  RenameFile(options.StreamingFilePath + "/Help_data.bytes", toyFile);
  EXPECT_THAT([] { DBase::Init(); }, FailsWith(toyFile + ": found the class AllHelpStruct"));
}

TEST_F(DBaseLoading, StopsAtARepeatedKey) {
  Sheet toys = Source("MH");
  // RowCount is the first free row, so this appends a copy of the first data row. The compiler
  // writes the repeated id without complaint, and it is loading that must refuse it.
  toys.rows[toys.RowCount()] = toys.rows.at(kFirstDataRow);
  ExcelProcess::AnalyzeExcelData({toys}, options);
  EXPECT_THAT([] { DBase::Init(); }, FailsWith(toyFile + ": table MH has two rows with id"));
}

}  // namespace
}  // namespace orv
