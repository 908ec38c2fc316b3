/*
 * Checks how xlsx files are read and written, down to the XML entries inside the archive.
 * ForeignWorkbook spells out a workbook as another program might save it, and Zip packs such
 * entries into the file at path, which the tests then read or compile. Damage is done either to an
 * entry before packing or to the bytes of the finished archive. Whatever is wrong, reading must
 * end in a TableError that names the file, or still give the same cells.
 */
#include "core/config/compiler/workbook.h"

#include <zip.h>

#include "core/config/compiler/excel_process.h"
#include "core/config/format/nrbf.h"
#include "core/config/format/table_file.h"
#include "engine/platform/files.h"
#include "tests/core/config/table_testing.h"

namespace orv {
namespace {

using Entries = std::map<std::string, std::string>;

// The workbook lists its sheet as pages/toys.xml, which counts from the folder of main.xml; hence
// the leading book/.
constexpr char kSheetEntry[] = "book/pages/toys.xml";

// ToyTable as our own writer would never save it: other entry names, prefixes, styled runs, inline texts,
// formulas, cells and rows without references, gaps, and numbers with every digit of a double.
Entries ForeignWorkbook() {
  // The sheet is reached through the relations, from officeDocument to main.xml and from p2 to the
  // sheet, because no entry has a usual name. Cells without a reference continue after the
  // previous one: AA1 is followed by AB1 and AC1. The id 0.99999999999999989 must come out as 1
  // and 1E3 as 1000, the phonetic text "mei" must not join the name, and _x0020_ stands for a
  // space.
  return {
      {"_rels/.rels", R"(<Relationships><Relationship Id="a" Type="t/metadata" Target="meta.xml"/>
         <Relationship Id="b" Type="t/officeDocument" Target="/book/main.xml"/></Relationships>)"},
      {"book/main.xml", R"(<x:workbook xmlns:x="x" xmlns:rel="r"><x:sheets>
         <x:sheet name="Toy" sheetId="7" rel:id="p2"/></x:sheets></x:workbook>)"},
      {"book/_rels/main.xml.rels",
       R"(<Relationships><Relationship Id="p1" Type="t/sharedStrings" Target="../words.xml"/>
         <Relationship Id="p2" Type="t/worksheet" Target="pages/toys.xml"/></Relationships>)"},
      {"words.xml", R"(<sst><si><t>note</t></si><si><r><rPr><b/></rPr><t>莓莓</t></r>
         <r><t xml:space="preserve"> </t></r><r><t>&amp; &lt;布丁&gt;</t></r><rPh><t>mei</t></rPh></si></sst>)"},
      {kSheetEntry, R"(<x:worksheet xmlns:x="x"><x:sheetData>
         <x:row><x:c t="s"><x:v>0</x:v></x:c><x:c t="s"><x:v>0</x:v></x:c><x:c t="s"><x:v>0</x:v></x:c>
           <x:c r="AA1" t="b"><x:v>1</x:v></x:c><x:c><x:v>1</x:v></x:c><x:c><x:v>2</x:v></x:c></x:row>
         <x:row><x:c t="str"><x:v>int</x:v></x:c><x:c t="str"><x:v>float</x:v></x:c><x:c t="str"><x:v>string</x:v></x:c>
           <x:c r="AA2" t="str"><x:v>int[]</x:v></x:c><x:c t="str"><x:v>float[]</x:v></x:c><x:c t="str"><x:v>string[]</x:v></x:c></x:row>
         <x:row><x:c t="str"><x:v>id</x:v></x:c><x:c t="str"><x:v>weight</x:v></x:c><x:c t="str"><x:v>name</x:v></x:c>
           <x:c r="AA3" t="str"><x:v>sizes</x:v></x:c><x:c t="str"><x:v>odds</x:v></x:c><x:c t="str"><x:v>tags</x:v></x:c></x:row>
         <x:row r="6"><x:c r="A6"><x:f>0.1*10</x:f><x:v>0.99999999999999989</x:v></x:c><x:c t="n"><x:v>1E-3</x:v></x:c>
           <x:c t="s"><x:v>1</x:v></x:c><x:c r="AA6" t="str"><x:f>JOIN(D1:F1)</x:f><x:v>1,2,3</x:v></x:c>
           <x:c t="inlineStr"><x:is><x:r><x:t>0.5,</x:t></x:r><x:r><x:t>-2</x:t></x:r></x:is></x:c>
           <x:c t="inlineStr"><x:is><x:t xml:space="preserve"> a_x0020_,,b</x:t></x:is></x:c></x:row>
         <x:row r="1048576"><x:c><x:v>1E3</x:v></x:c><x:c r="C1048576" s="3" t="s"/></x:row>
         </x:sheetData></x:worksheet>)"},
  };
}

class WorkbookFile : public testing::Test {
 protected:
  void Zip(const Entries& entries) {
    // An earlier archive at this path is replaced, so a test may pack several times.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, text] : entries) {
      // libzip does not copy the buffer and reads it only in zip_close, so the entries must stay
      // alive and unchanged until then.
      zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
  }

  TemporaryFolder folder;
  const std::string path = folder.Path() + "/book.xlsx";
};

TEST_F(WorkbookFile, OfAnotherProgramCompilesToTheSameRows) {
  Zip(ForeignWorkbook());
  ExcelProcess::ProcessExcel(path, {.StreamingFilePath = folder.Path()});
  EXPECT_EQ(nrbf::Read(ReadTableFile(folder.Path() + "/Toy_data.bytes"), ToyTable().schema), ToyTable().rows);
}

TEST_F(WorkbookFile, WithAFormulaThatHasNoResultIsRefusedOnlyWhereATableUsesIt) {
  const auto compileWithCell = [this](const std::string& cell) {
    Entries entries = ForeignWorkbook();
    std::string& sheet = entries[kSheetEntry];
    // The cell goes to the end of the last row, which has the id 1000. Its reference, not its
    // position, decides the column, so B may come after C.
    sheet.insert(sheet.rfind("</x:row>"), cell);
    Zip(entries);
    ExcelProcess::ProcessExcel(path, {.StreamingFilePath = folder.Path()});
  };
  // B is the weight column. A formula with an empty value was never calculated, and reading it as
  // 0 would hide that.
  EXPECT_THAT([&] { compileWithCell(R"(<c r="B1048576"><f>1+2</f><v/></c>)"); },
              FailsWith("column B: the formula has no result (=1+2)"));
  EXPECT_THAT([&] { compileWithCell(R"(<c r="C1048576" t="e"><v>#REF!</v></c>)"); },
              FailsWith("column C: the formula has no result (#REF!)"));
  // Here the type says that the result is a text, so an empty value is a real result and the name
  // is simply empty.
  EXPECT_NO_THROW(compileWithCell(R"(<c r="C1048576" t="str"><f>""</f><v/></c>)"));
  // Column H has no type or field name, so no table uses it and its error does not matter.
  EXPECT_NO_THROW(compileWithCell(R"(<c r="H1048576" t="e"><v>#REF!</v></c>)"));
}

TEST_F(WorkbookFile, KeepsEveryCellOfACsvAsWritten) {
  const Sheet sheet =
      ParseCsv("Odd", "1.50,007,-3,0.1,1e5,12345678901234567890\n=A1,\"say \"\"hi\"\"\nagain\", ,inf");
  // Rows and columns count from 0: this is the second cell of the second line, with its doubled
  // quotes made single and its line break kept.
  EXPECT_EQ(sheet.Cell(1, 1), "say \"hi\"\nagain");
  WriteWorkbook({sheet}, path);
  EXPECT_EQ(ReadWorkbook(path).at(0).rows, sheet.rows);
}

TEST_F(WorkbookFile, NamesWhatIsDamaged) {
  const auto row = [](const std::string& xml) {
    return "<worksheet><sheetData>" + xml + "</sheetData></worksheet>";
  };
  const struct {
    std::string entry, text, message;
  } cases[] = {
      {kSheetEntry, "<worksheet><sheetData>", kSheetEntry},
      {kSheetEntry, row(R"(<row r="2"><c r="B2" t="s"><v>2</v></c></row>)"), "sheet Toy, row 2, column B"},
      {kSheetEntry, row(R"(<row r="99999999999"/>)"), "bad row number"},
      {kSheetEntry, row(R"(<row><c r="ZZZZZZZZZZZZ1"/></row>)"), "bad cell reference"},
      {"book/_rels/main.xml.rels", "<Relationships/>", "sheet Toy is listed but missing"},
      {"book/main.xml", "<document/>", "not a spreadsheet"},
      {"_rels/.rels", "<Relationships/>", "holds no document"},
  };
  for (const auto& damage : cases) {
    // Each case starts from an intact copy, so only one entry is damaged at a time.
    Entries entries = ForeignWorkbook();
    entries[damage.entry] = damage.text;
    Zip(entries);
    EXPECT_THAT([&] { ReadWorkbook(path); }, AllOf(FailsWith(path), FailsWith(damage.message)));
  }
}

TEST_F(WorkbookFile, ThatIsCutOrGarbledNeverYieldsOtherCells) {
  // Nothing has been packed yet, so this is the case of a missing file.
  EXPECT_THAT([&] { ReadWorkbook(path); }, FailsWith(path + ": cannot be read"));
  Zip(ForeignWorkbook());
  const std::string whole = ReadTableFile(path);
  const auto cells = ReadWorkbook(path).at(0).rows;
  for (std::size_t at = 0; at < whole.size(); at += 7) {
    WriteTableFile(path, whole.substr(0, at));
    // A zip archive keeps its directory at the end, so every cut, from the empty file onwards,
    // loses it.
    EXPECT_THROW(ReadWorkbook(path), TableError) << at;
    std::string garbled = whole;
    // Flipping all the bits makes sure that the byte really changes, whatever it was.
    garbled[at] = static_cast<char>(~garbled[at]);
    WriteTableFile(path, garbled);
    try {
      EXPECT_EQ(ReadWorkbook(path).at(0).rows, cells) << at;
    } catch (const TableError&) {
      // Only bytes that mean nothing, such as time stamps, may change unnoticed.
    }
  }
}

}  // namespace
}  // namespace orv
