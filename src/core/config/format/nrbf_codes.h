#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The numbers and names that MS-NRBF fixes, as far as tables use them.
namespace orv::nrbf {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from streams as they are");

enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  ShortNullRun = 13,
  LongNullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t { None = 0, Int32 = 8, Single = 11 };

enum class ArrayShape : std::uint8_t { Single = 0, SingleOffset = 3 };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

// A text's length is written seven bits a byte, lowest first; the top bit says that more follow.
constexpr int kLengthBitsPerByte = 7;
constexpr std::uint8_t kLengthContinues = 0x80;

constexpr std::string_view kHolderItems = "items";
constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListItems = "_items";
constexpr std::string_view kListSize = "_size";
constexpr std::string_view kListVersion = "_version";

}  // namespace orv::nrbf
