#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orv {

// One member of an enumeration. An enumeration gets its names from one overload beside it:
//   std::span<const EnumEntry<E>> EnumEntries(E);
template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = requires(E value) {
  EnumEntries(value);
};

// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& entry : EnumEntries(E{})) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& entry : EnumEntries(E{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromInt(int number) {
  const auto value = static_cast<E>(number);
  return EnumName(value).empty() ? std::nullopt : std::optional(value);
}

}  // namespace orv

// ORV_NAMED_ENUM(Fruit, FRUITS) declares the enumeration and its name table from one list:
//   #define FRUITS(X) X(Apple, 0) X(Pear, 1)
// NOLINTBEGIN(bugprone-macro-parentheses): names and types cannot stand in parentheses
#define ORV_ENUM_MEMBER(name, number) name = number,
#define ORV_ENUM_ENTRY(name, number) {static_cast<Enum>(number), #name},
#define ORV_NAMED_ENUM(Type, LIST)                                               \
  enum class Type : int { LIST(ORV_ENUM_MEMBER) };                               \
  inline std::span<const ::orv::EnumEntry<Type>> EnumEntries(Type) {             \
    using Enum = Type;                                                           \
    static constexpr ::orv::EnumEntry<Type> kEntries[] = {LIST(ORV_ENUM_ENTRY)}; \
    return kEntries;                                                             \
  }
// NOLINTEND(bugprone-macro-parentheses)
