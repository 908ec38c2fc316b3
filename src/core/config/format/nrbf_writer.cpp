/*
 * Builds a stream in one string: header, library, root object, queued objects, end marker. Refer
 * ties the parts together: it hands out the next id, writes a reference in the member's place and
 * queues a function that later writes the object under that id. The queued functions may queue
 * more, so writing goes on until the queue is empty. For a holder with two rows the ids are 1 for
 * the holder, 2 for the library, 3 for the list, 4 for its array, 5 and 6 for the rows, and from 7
 * on for their texts and arrays.
 */
#include <deque>
#include <functional>
#include <type_traits>

#include "core/config/format/nrbf.h"
#include "core/config/format/nrbf_codes.h"

namespace orv::nrbf {
namespace {

constexpr std::string_view kLibraryName = "Orvessa, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

// Writes breadth first: a member that is an object is written as a reference, and the object itself later.
class Writer {
 public:
  explicit Writer(const TableData& table) : table_(table), schema_(table.schema) {}

  std::string Write() {
    Put(RecordType::StreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(RecordType::Library, kLibraryId, kLibraryName);
    if (schema_.HasHolder()) {
      WriteHolder();
    } else {
      // Without a holder the first row is the whole table; at() throws std::out_of_range if there
      // is none.
      WriteRecord(kRootId, table_.rows.at(0));
    }
    // The running function may push to the queue: a deque's push_back does not move its elements.
    // It is popped only after it returns.
    for (; !pending_.empty(); pending_.pop_front()) pending_.front()();
    Put(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  template <class... Values>
  void Put(const Values&... values) {
    (PutOne(values), ...);
  }

  // Writes as many bytes as the argument's type has, so the type matters: a record type takes one
  // byte, a plain literal such as 1 takes four.
  template <class Number>
  requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
  void PutOne(Number number) { out_.append(reinterpret_cast<const char*>(&number), sizeof number); }

  void PutOne(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
      // The cast keeps the low eight bits. A length of 200 gives C8, then 200 >> 7 leaves 1, so
      // the bytes are C8 01.
      out_ += static_cast<char>(length | kLengthContinues);
    }
    out_ += static_cast<char>(length);
    out_ += text;
  }

  static std::int32_t Count(const auto& list) { return static_cast<std::int32_t>(list.size()); }

  void Refer(std::function<void(std::int32_t)> writeObject) {
    const std::int32_t id = ++lastId_;
    Put(RecordType::Reference, id);
    pending_.push_back([id, write = std::move(writeObject)] { write(id); });
  }

  // The reader's Expect matches this name up to the comma after the record class.
  std::string ListClass() const {
    return std::string(kListClassPrefix) + schema_.recordClass + ", " + std::string(kLibraryName) + "]]";
  }

  void WriteHolder() {
    // A class description has a fixed order: id, name, member count, member names, type tags, type
    // details and, for a class that is not a system one, the library id. The member values follow
    // at once.
    Put(RecordType::ClassWithMembersAndTypes, kRootId, schema_.holderClass, 1, kHolderItems);
    Put(BinaryType::SystemClass, ListClass(), kLibraryId);
    Refer([this](std::int32_t id) { WriteList(id); });
  }

  void WriteList(std::int32_t id) {
    Put(RecordType::SystemClassWithMembersAndTypes, id, ListClass(), 3, kListItems, kListSize, kListVersion);
    Put(BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive);
    // Details for the three tags above, in their order. The values after them must keep that order
    // too: array, size, version.
    Put(schema_.recordClass + "[]", kLibraryId, PrimitiveType::Int32, PrimitiveType::Int32);
    Refer([this](std::int32_t arrayId) { WriteRowArray(arrayId); });
    // The second number is the version, which RowCollector does not read.
    Put(Count(table_.rows), Count(table_.rows));
  }

  void WriteRowArray(std::int32_t id) {
    constexpr std::int32_t kRank = 1;
    // The Single shape has no lower bound, so the element type comes right after the length.
    Put(RecordType::BinaryArray, id, ArrayShape::Single, kRank, Count(table_.rows));
    Put(BinaryType::Class, schema_.recordClass, kLibraryId);
    for (const TableRow& row : table_.rows) {
      Refer([this, &row](std::int32_t rowId) { WriteRecord(rowId, row); });
    }
  }

  // The first record describes the class and the later ones name its id, which works because the
  // queue writes records in row order. Each value must have the type of its field: the tags come
  // from the schema, the bytes from the value.
  void WriteRecord(std::int32_t id, const TableRow& row) {
    if (firstRecordId_ == 0) {
      firstRecordId_ = id;
      WriteRecordClass(id);
    } else {
      Put(RecordType::ClassWithId, id, firstRecordId_);
    }
    for (const FieldValue& value : row) std::visit([this](const auto& held) { WriteMember(held); }, value);
  }

  void WriteRecordClass(std::int32_t id) {
    // Indexed by FieldType.
    static constexpr BinaryType kBinaryTypes[] = {BinaryType::Primitive,      BinaryType::Primitive,
                                                  BinaryType::String,         BinaryType::PrimitiveArray,
                                                  BinaryType::PrimitiveArray, BinaryType::StringArray};
    Put(RecordType::ClassWithMembersAndTypes, id, schema_.recordClass, Count(schema_.fields));
    for (const TableField& field : schema_.fields) Put(field.name);
    for (const TableField& field : schema_.fields) Put(kBinaryTypes[static_cast<int>(field.type)]);
    // Text and text array tags have no details, so those fields add nothing here.
    for (const TableField& field : schema_.fields) {
      if (field.type == FieldType::Int || field.type == FieldType::IntArray) Put(PrimitiveType::Int32);
      if (field.type == FieldType::Float || field.type == FieldType::FloatArray) Put(PrimitiveType::Single);
    }
    Put(kLibraryId);
  }

  void WriteMember(int number) { Put(number); }
  void WriteMember(float number) { Put(number); }
  // A text is written in place as a record with its own id, not queued.
  void WriteMember(const std::string& text) { Put(RecordType::String, ++lastId_, text); }

  // The queued function keeps a reference to the array, so the table must stay unchanged until
  // Write returns.
  template <class Element>
  void WriteMember(const std::vector<Element>& array) {
    Refer([this, &array](std::int32_t id) {
      if constexpr (std::is_same_v<Element, std::string>) {
        Put(RecordType::StringArray, id, Count(array));
      } else {
        Put(RecordType::PrimitiveArray, id, Count(array),
            std::is_same_v<Element, int> ? PrimitiveType::Int32 : PrimitiveType::Single);
      }
      for (const Element& element : array) WriteMember(element);
    });
  }

  const TableData& table_;
  const TableSchema& schema_;
  std::string out_;
  std::deque<std::function<void()>> pending_;
  // Ids 1 and 2 are taken, so Refer starts at 3.
  std::int32_t lastId_ = kLibraryId;
  std::int32_t firstRecordId_ = 0;
};

}  // namespace

std::string Write(const TableData& table) {
  return Writer(table).Write();
}

}  // namespace orv::nrbf
