/*
 * Checks the binary format of the compiled tables against streams put together byte by byte. Small
 * helpers build numbers, texts, references and records, and Stream puts the header before them and
 * the end mark after them. Write is compared with such a stream; Read gets the writer's own
 * output, forms that only other writers produce, and broken input, which must end in a TableError.
 * The pieces are tied together by object ids: the holder is 1, the library 2, the list 3 and its
 * array 4, so a new piece must keep to these or avoid them.
 */
#include "core/config/format/nrbf.h"

#include <cstdint>

#include "tests/core/config/table_testing.h"

namespace orv {
namespace {

// Streams are spelt out from the published format, apart from the writer and its constants.
std::string Bytes(std::initializer_list<int> bytes) {
  return {bytes.begin(), bytes.end()};
}
std::string Int(std::int32_t n) {
  // The lowest byte comes first: 300 becomes 44, 1, 0, 0, and -5 becomes 251 followed by three
  // times 255.
  return Bytes({n & 255, n >> 8 & 255, n >> 16 & 255, n >> 24 & 255});
}
std::string Text(const std::string& text) {
  // One byte holds the length, which is right only for texts under 128 bytes. Longer ones need a
  // length of several bytes, as spelt out for the 300 letters below.
  return Bytes({static_cast<int>(text.size())}) + text;
}
std::string Ref(int id) {
  return Bytes({9}) + Int(id);
}
std::string Stream(const std::string& records) {
  // The first number after the leading 0 is the id of the root object, so the records must define
  // an object 1.
  return Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Bytes({11});
}

const std::string kLibrary = "Orvessa, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kList = "System.Collections.Generic.List`1[[Tag, " + kLibrary + "]]";
const std::string kListMembers = Int(3) + Text("_items") + Text("_size") + Text("_version");
const TableSchema kTags{
    "Tag",
    "AllTags",
    {{"id", FieldType::Int}, {"name", FieldType::String}, {"more", FieldType::StringArray}}};

// A holder and its list, described without types, whose array is object 4.
std::string UntypedHolder(int size) {
  // The list stands inside the holder instead of being referred to. The given size goes into _size
  // and need not match the array, which lets a test make them disagree; 77 lands in _version,
  // whose value Read does not mind.
  return Bytes({12}) + Int(2) + Text("Other") + Bytes({3}) + Int(1) + Text("AllTags") + Int(1) +
         Text("items") + Int(2) + Bytes({2}) + Int(3) + Text(kList) + kListMembers + Ref(4) + Int(size) +
         Int(77);
}

// The start of record `id`, up to the values of id, name and more.
std::string UntypedTag(int id) {
  return Bytes({3}) + Int(id) + Text("Tag") + Int(3) + Text("id") + Text("name") + Text("more") + Int(2);
}

std::string ArrayOf(int length, const std::string& elements) {
  // The id is fixed at 4 because UntypedHolder refers to it; using this twice in a stream gives
  // two objects with the same id.
  return Bytes({16}) + Int(4) + Int(length) + elements;
}

TEST(Nrbf, WritesThePublishedLayout) {
  const std::string holder = Bytes({5}) + Int(1) + Text("AllTags") + Int(1) + Text("items") + Bytes({3}) +
                             Text(kList) + Int(2) + Ref(3);
  const std::string list = Bytes({4}) + Int(3) + Text(kList) + kListMembers + Bytes({4, 0, 0}) +
                           Text("Tag[]") + Int(2) + Bytes({8, 8}) + Ref(4) + Int(1) + Int(1);
  const std::string array =
      Bytes({7}) + Int(4) + Bytes({0}) + Int(1) + Int(1) + Bytes({4}) + Text("Tag") + Int(2) + Ref(5);
  // The name's length takes two bytes, seven bits in each with the low ones first: 300 is 2 * 128
  // + 44, so 44 with the high bit set gives 0xAC, and then comes 2. The text array is only
  // referred to here and follows as object 7.
  const std::string row = Bytes({5}) + Int(5) + Text("Tag") + Int(3) + Text("id") + Text("name") +
                          Text("more") + Bytes({0, 1, 6, 8}) + Int(2) + Int(-7) + Bytes({6}) + Int(6) +
                          Bytes({0xAC, 2}) + std::string(300, 'x') + Ref(7);
  const std::string more = Bytes({17}) + Int(7) + Int(0);
  EXPECT_EQ(nrbf::Write({kTags, {{-7, std::string(300, 'x'), std::vector<std::string>{}}}}),
            Stream(Bytes({12}) + Int(2) + Text(kLibrary) + holder + list + array + row + more));
}

TEST(Nrbf, ReadsBackEveryFieldTypeAnEmptyTableAndALoneRecord) {
  // The copy in lone is made before full gets its long text. Without a holder class the stream is
  // a single record, so lone must be left with one row.
  TableData full = ToyTable(), empty{full.schema}, lone = full;
  // A length of 20000 is above 16383, the most that two bytes of seven bits can hold, so it needs
  // a third.
  full.rows[1][2] = std::string(20000, 'y');
  lone.schema.holderClass.clear();
  lone.rows.pop_back();
  for (const TableData& table : {full, empty, lone}) {
    EXPECT_EQ(nrbf::Read(nrbf::Write(table), table.schema), table.rows);
  }
}

TEST(Nrbf, ReadsTheFormsThatOtherWritersUse) {
  // Members in another order, the number boxed, and the text array inline with a shared text and null runs.
  const std::string first = Bytes({5}) + Int(-5) + Text("Tag") + Int(3) + Text("name") + Text("more") +
                            Text("id") + Bytes({1, 6, 2}) + Int(2) + Ref(9) + Bytes({17}) + Int(6) + Int(4) +
                            Ref(9) + Bytes({13, 2, 10}) + Bytes({8, 8}) + Int(1);
  // This record reuses the class description of object -5. Its one run of 2 nulls covers two
  // members, giving an empty name and an empty list.
  const std::string second = Bytes({1}) + Int(7) + Int(-5) + Bytes({13, 2}) + Bytes({8, 8}) + Int(2);
  const std::string spareCapacity = Bytes({14}) + Int(2'000'000'000);
  // The array claims 2,000,000,003 elements: three rows and a run of 2,000,000,000 nulls. Only the
  // list's size of 3 counts, so Read must not reserve memory by the array's length. Object 7 comes
  // after the array and -5 is the first row again, hence the result one, two, one.
  const std::string array = Bytes({7}) + Int(4) + Bytes({3}) + Int(1) + Int(2'000'000'003) + Int(0) +
                            Bytes({2}) + first + Ref(7) + Ref(-5) + spareCapacity;
  const std::string sharedText = Bytes({6}) + Int(9) + Text("hi");
  const TableRow one{1, "hi", std::vector<std::string>{"hi", "", "", ""}};
  const TableRow two{2, "", std::vector<std::string>{}};
  EXPECT_EQ(nrbf::Read(Stream(UntypedHolder(3) + array + second + sharedText), kTags),
            (std::vector{one, two, one}));
}

TEST(Nrbf, NamesWhatIsWrongWithAStream) {
  const std::string tag = UntypedTag(5) + Int(1);
  // Ten bytes claim over two thousand million texts. Unlike a list's spare capacity, these would
  // all be part of the row's value, so the length itself must be refused.
  const std::string hugeTexts = Bytes({17}) + Int(6) + Int(INT32_MAX) + Bytes({14}) + Int(INT32_MAX);
  std::string nested;
  // Each array has the next one as its only element, so reading goes one level deeper every time.
  // The depth has to be limited before the stack runs out.
  for (int id = 1; id < 100'000; ++id) nested += Bytes({16}) + Int(id) + Int(1);
  const std::pair<std::string, const char*> cases[] = {
      {"", "empty"},
      {"id,name\n", "not a binary object stream"},
      {Stream(""), "the root is absent"},
      {Stream("") + "x", "bytes follow"},
      {Stream(Bytes({6}) + Int(1) + Text("hi")), "the root has the wrong type"},
      {nrbf::Write(ToyTable()), "found the class AllToyStruct in a file of AllTags"},
      {nrbf::Write({{"Tag", "AllTags", {{"id"}, {"name"}, {"less"}}}, {{1, 2, 3}}}),
       "unexpected member less"},
      {nrbf::Write({{"Tag", "AllTags", {{"id"}, {"name"}, {"more"}}}, {{1, 2, 3}}}),
       "name has the wrong type"},
      {Stream(UntypedHolder(0)), "_items is absent"},
      {Stream(UntypedHolder(2) + ArrayOf(1, tag + Bytes({10, 10}))), "size does not match"},
      {Stream(UntypedHolder(1) + ArrayOf(1, Bytes({10}))), "a row is absent"},
      {Stream(UntypedHolder(1) + ArrayOf(1, Ref(4))), "a row has the wrong type"},
      {Stream(UntypedHolder(1) + ArrayOf(1, Bytes({13, 0}))), "run of nulls"},
      {Stream(UntypedHolder(0) + ArrayOf(0, "") + ArrayOf(0, "")), "two objects have the id 4"},
      {Stream(UntypedHolder(1) + ArrayOf(1, tag + Bytes({10}) + hugeTexts)), "unreasonably large"},
      {Stream(Bytes({15}) + Int(1) + Int(INT32_MAX) + Bytes({8})), "cut short"},
      {Stream(Bytes({6}) + Int(1) + Bytes({255, 255, 255, 255, 7})), "cut short"},
      {Stream(nested), "nested too deeply"},
  };
  for (const auto& [stream, cause] : cases) {
    EXPECT_THAT([&bytes = stream] { nrbf::Read(bytes, kTags); }, FailsWith(cause));
  }
}

TEST(Nrbf, RefusesEveryCutAndSurvivesEveryGarbledByte) {
  const TableData table = ToyTable();
  const std::string stream = nrbf::Write(table);
  for (std::size_t at = 0; at < stream.size(); ++at) {
    // The last cut leaves out just the end mark, and even that must be refused.
    EXPECT_THROW(nrbf::Read(stream.substr(0, at), table.schema), TableError) << at;
    // The small values are marks that begin records or stand for nulls and references. Where a
    // length stands, 0x7F claims 127 bytes and 0xFF says that more length bytes follow.
    for (const int byte : {0, 1, 9, 10, 14, 0x7F, 0xFF}) {
      std::string garbled = stream;
      garbled[at] = static_cast<char>(byte);
      try {
        EXPECT_LE(nrbf::Read(garbled, table.schema).size(), table.rows.size());
      } catch (const TableError&) {
        // A garbled value may go unnoticed; any other exception, or a crash, fails the test.
      }
    }
  }
}

}  // namespace
}  // namespace orv
