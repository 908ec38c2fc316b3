/*
 * Turns the bytes of one stream into a Graph in a single forward pass. The parser takes the
 * header, then top-level records up to the end marker; each object goes through ReadObject, which
 * takes the id and leaves the rest to ReadBody. Members and elements come through ReadSlot, which
 * may meet a whole object in place and call ReadObject again, so nesting in the stream is
 * recursion here. All reading ends in TakeBytes, which checks the bounds and moves the shared
 * offset. References are kept as ids and not looked up, since their targets may come later.
 */
#include "core/config/format/nrbf_graph.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/config/format/table_error.h"

namespace orv::nrbf {
namespace {

// Holder, list, array, record, text array and text, with room to spare.
constexpr int kMaxNesting = 16;
// Five bytes of seven bits give 35 bits, enough for a 32-bit length.
constexpr int kMaxLengthBytes = 5;

// One member as the stream orders it; `position` says which of Object::slots its value goes to.
struct Member {
  std::size_t position;     // in the schema's order
  PrimitiveType primitive;  // None: the value is a record of its own
};

// Members stand in stream order, because their values follow in that order. Kept under the id of
// the object that described the class, which later objects name.
struct ClassLayout {
  Object::Kind kind;
  std::vector<Member> members;
};

struct ExpectedClass {
  Object::Kind kind;
  std::vector<TableField> fields;
};

// Matters where a stream names members without their types: the schema then decides which values
// are bare numbers.
PrimitiveType PrimitiveOf(FieldType type) {
  if (type == FieldType::Int) return PrimitiveType::Int32;
  return type == FieldType::Float ? PrimitiveType::Single : PrimitiveType::None;
}

class Parser {
 public:
  Parser(std::string_view stream, const TableSchema& schema) : stream_(stream), schema_(schema) {}

  Graph Parse() {
    ReadHeader();
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
      ReadObject(type, 0);
    }
    if (offset_ != stream_.size()) Fail("bytes follow the end of the stream");
    return std::move(graph_);
  }

 private:
  // The offset is where reading stopped, so it often lies just past the offending value.
  [[noreturn]] void Fail(const std::string& cause) const {
    throw TableError(cause + " (at byte " + std::to_string(offset_) + ")");
  }

  std::string_view TakeBytes(std::size_t count) {
    // offset_ never exceeds the stream's size, so this subtraction cannot wrap, whereas offset_ +
    // count could.
    if (count > stream_.size() - offset_) Fail("the stream is cut short");
    offset_ += count;
    return stream_.substr(offset_ - count, count);
  }

  template <class Number = std::int32_t>
  Number Take() {
    Number number;
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::int32_t TakeCount() {
    const std::int32_t count = Take();
    if (count < 0) Fail("a count is negative");
    return count;
  }

  std::string_view TakeText() {
    std::uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const auto byte = Take<std::uint8_t>();
      // For the bytes AC 02, 0x2C gives 44 and 2 << 7 adds 256, which makes 300. TakeBytes then
      // checks the length against what is left.
      length |= static_cast<std::uint64_t>(byte & ~kLengthContinues) << (i * kLengthBitsPerByte);
      if (!(byte & kLengthContinues)) return TakeBytes(length);
    }
    Fail("a text's length is malformed");
  }

  // Other primitives may have other widths, so going on past one would misread what follows.
  PrimitiveType TakePrimitiveType() {
    const auto type = Take<PrimitiveType>();
    if (type != PrimitiveType::Int32 && type != PrimitiveType::Single)
      Fail("a number is neither int nor float");
    return type;
  }

  // Reads what follows a type's tag. Only a primitive type changes how its values are laid out.
  PrimitiveType TakeTypeDetails(BinaryType type) {
    if (type > BinaryType::PrimitiveArray) Fail("a member's type is unknown");
    if (type == BinaryType::Primitive) return TakePrimitiveType();
    // The element type is checked but not returned: the member's value is still a record of its
    // own, which states its element type again.
    if (type == BinaryType::PrimitiveArray) TakePrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
    if (type == BinaryType::Class) Take();
    return PrimitiveType::None;
  }

  void ReadHeader() {
    if (stream_.empty()) throw TableError("the file is empty");
    if (Take<RecordType>() != RecordType::StreamHeader) Fail("not a binary object stream");
    graph_.rootId = Take();
    Take();  // the id of the remoting headers
    if (Take() != kMajorVersion || Take() != kMinorVersion) Fail("the stream's version is unknown");
  }

  // A library may be declared before any record; its name does not matter here.
  RecordType NextRecord() {
    auto type = Take<RecordType>();
    for (; type == RecordType::Library; type = Take<RecordType>()) {
      Take();
      TakeText();
    }
    return type;
  }

  // A value of a known primitive type has no record type before it. An object met in place joins
  // the graph and is returned as a reference, so it looks the same as one written elsewhere. A
  // typed primitive recurses just once, since TakePrimitiveType returns only Int32 or Single.
  Slot ReadSlot(PrimitiveType primitive, int depth) {
    if (primitive == PrimitiveType::Int32) return Take();
    if (primitive == PrimitiveType::Single) return Take<float>();
    switch (const RecordType type = NextRecord()) {
      case RecordType::TypedPrimitive:
        return ReadSlot(TakePrimitiveType(), depth);
      case RecordType::Reference:
        return Reference{Take()};
      case RecordType::Null:
        return Nulls{};
      case RecordType::ShortNullRun:
        return Nulls{Take<std::uint8_t>()};
      case RecordType::LongNullRun:
        return Nulls{Take()};
      default:
        return Reference{ReadObject(type, depth + 1)};
    }
  }

  // How many of the `left` members or elements a slot stands for.
  std::int32_t Width(const Slot& slot, std::size_t left) const {
    const Nulls* nulls = std::get_if<Nulls>(&slot);
    if (!nulls) return 1;
    // With 3 places left, a run of 2 fits and a run of 4 fails. A count of zero or less would keep
    // the callers' loops from advancing or move them back.
    if (nulls->count < 1 || static_cast<std::size_t>(nulls->count) > left)
      Fail("a run of nulls does not fit");
    return nulls->count;
  }

  std::int32_t ReadObject(RecordType type, int depth) {
    // Bounds the recursion through ReadSlot, so that deep nesting ends in an error and not in an
    // exhausted call stack.
    if (depth > kMaxNesting) Fail("objects are nested too deeply");
    const std::int32_t id = Take();
    // ReadBody runs first, so objects nested in this one enter the graph before it does.
    if (!graph_.objects.emplace(id, ReadBody(type, id, depth)).second) {
      Fail("two objects have the id " + std::to_string(id));
    }
    return id;
  }

  Object ReadBody(RecordType type, std::int32_t id, int depth) {
    switch (type) {
      case RecordType::ClassWithId: {
        const auto layout = layouts_.find(Take());
        if (layout == layouts_.end()) Fail("an object names a class that was never described");
        return ReadMembers(layout->second, depth);
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        // The layout is stored before the members are read, since an object nested among them may
        // already name it. The reference to it survives nested additions, because unordered_map
        // does not move its elements.
        return ReadMembers(layouts_.emplace(id, ReadLayout(type)).first->second, depth);
      case RecordType::String:
        return {.kind = Object::Kind::Text, .text = TakeText()};
      case RecordType::BinaryArray:
        return ReadBinaryArray(depth);
      case RecordType::PrimitiveArray: {
        const std::int32_t length = TakeCount();
        return ReadElements(length, TakePrimitiveType(), depth);
      }
      case RecordType::ObjectArray:
      case RecordType::StringArray:
        return ReadElements(TakeCount(), PrimitiveType::None, depth);
      default:
        Fail("record type " + std::to_string(static_cast<int>(type)) + " does not belong here");
    }
  }

  ExpectedClass Expect(std::string_view name) const {
    if (name == schema_.recordClass) return {Object::Kind::Record, schema_.fields};
    // Only the numbers among the types matter to the layout: String stands for any reference.
    if (schema_.HasHolder() && name == schema_.holderClass) {
      return {Object::Kind::Holder, {{std::string(kHolderItems), FieldType::String}}};
    }
    // The comma ends the record's class name: without it, a list of ItemSet would pass for a list
    // of Item.
    if (schema_.HasHolder() && name.starts_with(std::string(kListClassPrefix) + schema_.recordClass + ',')) {
      return {Object::Kind::List,
              {{std::string(kListItems), FieldType::String},
               {std::string(kListSize), FieldType::Int},
               {std::string(kListVersion), FieldType::Int}}};
    }
    Fail("found the class " + std::string(name) + " in a file of " + schema_.RootClass());
  }

  ClassLayout ReadLayout(RecordType type) {
    const std::string className(TakeText());
    const auto [kind, fields] = Expect(className);
    if (static_cast<std::size_t>(TakeCount()) != fields.size()) {
      Fail(className + " should have " + std::to_string(fields.size()) + " members");
    }
    ClassLayout layout{kind};
    std::vector<bool> seen(fields.size());
    while (layout.members.size() < fields.size()) {
      const std::string_view name = TakeText();
      const std::size_t position = std::ranges::find(fields, name, &TableField::name) - fields.begin();
      // With the count equal to the schema's and no name repeated, each field turns up exactly
      // once, in whatever order.
      if (position == fields.size() || seen[position]) {
        Fail(className + " has the unexpected member " + std::string(name));
      }
      seen[position] = true;
      layout.members.push_back({position, PrimitiveOf(fields[position].type)});
    }
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
      // The tags of all members come first, then the details of each in turn. The stream's types
      // replace the schema's here, since they decide how the values are laid out; a float in an
      // Int field is caught later, when RowCollector reads the slot.
      const std::string_view tags = TakeBytes(fields.size());
      for (std::size_t i = 0; i < tags.size(); ++i) {
        layout.members[i].primitive = TakeTypeDetails(static_cast<BinaryType>(tags[i]));
      }
    }
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers)
      Take();  // library
    return layout;
  }

  Object ReadMembers(const ClassLayout& layout, int depth) {
    const std::size_t count = layout.members.size();
    // The slots start out as Nulls, so nulls need no storing: a run of 2 at i = 0 leaves two slots
    // as they are and goes on at i = 2.
    Object object{.kind = layout.kind, .slots = std::vector<Slot>(count)};
    for (std::size_t i = 0; i < count;) {
      const Slot slot = ReadSlot(layout.members[i].primitive, depth);
      if (!std::holds_alternative<Nulls>(slot)) object.slots[layout.members[i].position] = slot;
      i += Width(slot, count - i);
    }
    return object;
  }

  Object ReadBinaryArray(int depth) {
    const auto shape = Take<ArrayShape>();
    // The rank must be 1, so just one length follows, and one lower bound if the shape has
    // offsets.
    if ((shape != ArrayShape::Single && shape != ArrayShape::SingleOffset) || Take() != 1) {
      Fail("an array has more than one dimension");
    }
    const std::int32_t length = TakeCount();
    if (shape == ArrayShape::SingleOffset && Take() != 0) Fail("an array does not start at 0");
    return ReadElements(length, TakeTypeDetails(Take<BinaryType>()), depth);
  }

  // Grows with what is really there, never with the claimed length.
  Object ReadElements(std::int32_t length, PrimitiveType primitive, int depth) {
    Object array{.kind = Object::Kind::Array};
    while (length > 0) {
      // A run stays one slot however many elements it covers: 3 references and a run of 5 make 4
      // slots for a length of 8.
      array.slots.push_back(ReadSlot(primitive, depth));
      length -= Width(array.slots.back(), length);
    }
    return array;
  }

  std::string_view stream_;
  const TableSchema& schema_;
  std::size_t offset_ = 0;
  std::unordered_map<std::int32_t, ClassLayout> layouts_;
  Graph graph_;
};

}  // namespace

// The graph's texts are views of `stream`, whose bytes must outlive the result.
Graph ParseGraph(std::string_view stream, const TableSchema& schema) {
  return Parser(stream, schema).Parse();
}

}  // namespace orv::nrbf
