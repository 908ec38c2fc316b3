/*
 * Reads a zipped spreadsheet into sheets of plain text. ReadWorkbook loads the bytes, Package
 * unpacks and parses single entries, and ReadSheets follows the relationship lists from the
 * package to the workbook entry and from there to the shared texts and the sheets. The shared
 * texts come before the sheets, because cells refer to them by index. An error gains its context
 * on the way up: the cell's place in ReadCells, the file's path in ReadWorkbook.
 */
#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "core/config/compiler/workbook.h"
#include "core/config/format/table_error.h"
#include "core/config/format/table_file.h"

namespace orv {
namespace {

// Caps the unpacked size at 128 MiB, since a small archive can expand to far more than its own
// length.
constexpr std::size_t kMaxEntryBytes = 128 << 20;
constexpr int kMaxRows = 1 << 20;
// Columns run up to XFD, the 16384th.
constexpr int kMaxColumns = 1 << 14;
constexpr int kLetters = 26;

// The zip archive that a workbook is. It works on a copy in memory, so the author can keep the file open.
class Package {
 public:
  explicit Package(std::string bytes) : bytes_(std::move(bytes)) {
    // With 0 as the third argument libzip neither copies nor frees the buffer, so bytes_ has to
    // stay unchanged as long as the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
    archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (archive_) return;
    // Only a successful open takes over the source; after a failure it still has to be released
    // here.
    zip_source_free(source);
    throw TableError("not an Office Open XML workbook");
  }

  pugi::xml_document Load(const std::string& entry) const {
    // load_buffer parses a copy of its own, so this text may go when the function returns.
    const std::string text = Extract(entry);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
      throw TableError(fmt::format("{}: {} at byte {}", entry, result.description(), result.offset));
    return document;
  }

 private:
  std::string Extract(const std::string& entry) const {
    // Entry names are matched without regard to case, because a link may spell a name differently
    // from the archive.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(archive_.get(), entry.c_str(), ZIP_FL_NOCASE), zip_fclose);
    if (!file) throw TableError(entry + " is missing from the workbook");
    std::string text;
    std::array<char, 1 << 14> block;
    // zip_fread returns 0 at the end, which stops the loop, and -1 on failure, which enters it and
    // throws.
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
      if (count < 0) throw TableError(entry + " is damaged");
      text.append(block.data(), count);
      if (text.size() > kMaxEntryBytes) throw TableError(entry + " is unreasonably large");
    }
    return text;
  }

  // Declared before archive_ and so destroyed after it, because the archive reads from these
  // bytes.
  std::string bytes_;
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive_{nullptr, zip_discard};
};

// Programs differ in the namespace prefixes they write.
std::string_view LocalName(std::string_view name) {
  // Without a colon, find gives npos and npos + 1 wraps to 0, so the whole name is kept: x:row and
  // row both give row.
  return name.substr(name.find(':') + 1);
}

// The nodes are handles into the document, which has to outlive the list.
std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> found;
  for (const pugi::xml_node child : parent.children()) {
    if (LocalName(child.name()) == name) found.push_back(child);
  }
  return found;
}

// Gives a null node when there is no such child. pugixml answers queries on it with empty results,
// so callers chain lookups without checks.
pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
  return parent.find_child([name](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

// The whole text has to be a number: 12a gives nothing, and so does an empty text. The optional
// base serves integers only; for a double it is left out.
template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The type is only the last segment of the link's type address, and the entry is a full path
// inside the archive.
struct Relationship {
  std::string id, type, entry;
};

// What the entry `owner` (empty: the package itself) links to.
std::vector<Relationship> ReadRelationships(const Package& package, const std::filesystem::path& owner) {
  // The links of xl/workbook.xml are in xl/_rels/workbook.xml.rels, those of the package in
  // _rels/.rels.
  const auto folder = owner.parent_path();
  const auto document =
      package.Load((folder / "_rels" / (owner.filename().string() + ".rels")).generic_string());
  std::vector<Relationship> links;
  for (const pugi::xml_node link : Children(document.document_element(), "Relationship")) {
    const std::string type = link.attribute("Type").value();
    // A target is relative to the owner's folder: worksheets/sheet1.xml becomes
    // xl/worksheets/sheet1.xml. One that starts with a slash replaces the folder, and
    // relative_path then drops the slash, which entry names do not have.
    const auto target = (folder / link.attribute("Target").value()).lexically_normal().relative_path();
    links.push_back(
        {link.attribute("Id").value(), type.substr(type.rfind('/') + 1), target.generic_string()});
  }
  return links;
}

// The first match wins. No match gives an empty name, and the caller decides whether that is an
// error: shared texts may be absent, a listed sheet may not.
std::string FindEntry(const std::vector<Relationship>& links, std::string Relationship::*field,
                      std::string_view wanted) {
  for (const Relationship& link : links) {
    if (link.*field == wanted) return link.entry;
  }
  return {};
}

// Control characters, and the underscore of a text that looks like one, are stored as _x000D_.
std::string Unescape(std::string text) {
  constexpr std::size_t kLength = 7, kDigits = 4;
  constexpr unsigned kAsciiEnd = 0x80;
  // The search goes on behind the replaced character, so nothing is decoded twice: _x005F_x000D_
  // becomes _x000D_ and stays so.
  for (auto at = text.find("_x"); at != std::string::npos && at + kLength <= text.size();
       at = text.find("_x", at + 1)) {
    const auto code = Parse<unsigned>(std::string_view(text).substr(at + 2, kDigits), 16);
    // Codes from 0x80 up are left as they stand, since in UTF-8 they would need more than one
    // byte.
    if (code && *code < kAsciiEnd && text[at + kLength - 1] == '_') {
      text.replace(at, kLength, 1, static_cast<char>(*code));
    }
  }
  return text;
}

// A plain text or its styled runs, without the phonetic hints that may stand beside them.
std::string RichText(pugi::xml_node holder) {
  std::string text = Child(holder, "t").text().get();
  for (const pugi::xml_node run : Children(holder, "r")) text += Child(run, "t").text().get();
  return Unescape(std::move(text));
}

// The column of a reference such as "AB12"; -1 when there is none.
int ColumnOf(std::string_view reference) {
  int number = 0;
  for (const char letter : reference) {
    // AB12 gives 1, then 1 * 26 + 2 = 28, and stops at the digit, for column 27. Stopping past
    // kMaxColumns prevents overflow and still leaves a number that ReadCells rejects.
    if (letter < 'A' || letter > 'Z' || number > kMaxColumns) break;
    number = number * kLetters + (letter - 'A' + 1);
  }
  return number - 1;
}

// Types without a branch of their own, such as the text result of a formula or an error, keep the
// stored value with its escapes undone. So does a number that does not parse.
std::string CellText(pugi::xml_node cell, const std::vector<std::string>& sharedTexts) {
  const std::string_view type = cell.attribute("t").as_string("n");
  const std::string value = Child(cell, "v").text().get();
  if (type == "inlineStr") return RichText(Child(cell, "is"));
  if (value.empty()) return {};
  if (type == "b") return value == "0" ? "False" : "True";
  if (type == "s") {
    const auto index = Parse<std::size_t>(value);
    if (!index || *index >= sharedTexts.size()) throw TableError("shared text " + value + " does not exist");
    return sharedTexts[*index];
  }
  // The fifteen digits that a spreadsheet shows: 1E3 reads as 1000, and 2.9999999999999996 as 3.
  const auto number = type == "n" ? Parse<double>(value) : std::nullopt;
  return number ? fmt::format("{:.15G}", *number) : Unescape(value);
}

void ReadCell(pugi::xml_node cell, const std::vector<std::string>& sharedTexts, int row, int column,
              Sheet& sheet) {
  const std::string_view type = cell.attribute("t").as_string("n");
  std::string text = CellText(cell, sharedTexts);
  // A formula whose result is an empty text says so with its type.
  const pugi::xml_node formula = Child(cell, "f");
  const bool uncalculated = formula && text.empty() && type == "n";
  // The formula stands in for the missing result, because SetCell would drop an empty text and the
  // cell would look blank.
  if (uncalculated) text = std::string("=") + formula.text().get();
  if (uncalculated || type == "e") sheet.unresolved.emplace(row, column);
  sheet.SetCell(row, column, std::move(text));
}

void ReadCells(pugi::xml_node worksheet, const std::vector<std::string>& sharedTexts, Sheet& sheet) {
  int rowNumber = 0;
  for (const pugi::xml_node row : Children(Child(worksheet, "sheetData"), "row")) {
    // The number is optional; a row without one follows the row before it. Text that is no number
    // reads as 0 and is rejected below.
    rowNumber = row.attribute("r").as_int(rowNumber + 1);
    if (rowNumber < 1 || rowNumber > kMaxRows)
      throw TableError("sheet " + sheet.name + " has a bad row number");
    int column = -1;
    for (const pugi::xml_node cell : Children(row, "c")) {
      // A cell without a reference stands right after the previous one. Of a reference only the
      // letters count, the row comes from the row element.
      column = cell.attribute("r") ? ColumnOf(cell.attribute("r").value()) : column + 1;
      if (column < 0 || column >= kMaxColumns) {
        throw TableError(fmt::format("sheet {}, row {} has a bad cell reference", sheet.name, rowNumber));
      }
      try {
        ReadCell(cell, sharedTexts, rowNumber - 1, column, sheet);
      } catch (const TableError& error) {
        throw TableError(sheet.Place(rowNumber - 1, column) + ": " + error.what());
      }
    }
  }
}

std::vector<std::string> ReadSharedTexts(const Package& package, const std::string& entry) {
  std::vector<std::string> texts;
  // A workbook may have no shared texts at all; any cell that still refers to one then fails in
  // CellText.
  if (entry.empty()) return texts;
  const auto document = package.Load(entry);
  for (const pugi::xml_node item : Children(document.document_element(), "si"))
    texts.push_back(RichText(item));
  return texts;
}

Workbook ReadSheets(const Package& package) {
  const std::string bookEntry =
      FindEntry(ReadRelationships(package, {}), &Relationship::type, "officeDocument");
  if (bookEntry.empty()) throw TableError("the package holds no document");
  const auto book = package.Load(bookEntry);
  const pugi::xml_node list = Child(book.document_element(), "sheets");
  if (!list) throw TableError("the document is not a spreadsheet");
  const auto links = ReadRelationships(package, bookEntry);
  const auto sharedTexts = ReadSharedTexts(package, FindEntry(links, &Relationship::type, "sharedStrings"));

  Workbook workbook;
  for (const pugi::xml_node listed : Children(list, "sheet")) {
    // The reference is good only within this round, since the next emplace_back may move the
    // sheets.
    Sheet& sheet = workbook.emplace_back(Sheet{listed.attribute("name").value()});
    // The link's id carries a namespace prefix that varies. The sheetId attribute beside it is not
    // matched, as the whole local name is compared.
    const auto id = listed.find_attribute([](pugi::xml_attribute a) { return LocalName(a.name()) == "id"; });
    const std::string entry = FindEntry(links, &Relationship::id, id.value());
    if (entry.empty()) throw TableError("sheet " + sheet.name + " is listed but missing");
    // The temporary document lives until the end of this statement, so the node stays valid
    // throughout ReadCells.
    ReadCells(package.Load(entry).document_element(), sharedTexts, sheet);
  }
  return workbook;
}

}  // namespace

Workbook ReadWorkbook(const std::string& path) {
  std::string bytes = ReadTableFile(path);
  try {
    return ReadSheets(Package(std::move(bytes)));
  } catch (const TableError& error) {
    throw TableError(path + ": " + error.what());
  }
}

}  // namespace orv
