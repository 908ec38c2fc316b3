/*
 * Converts C++ values to JSON text and back, choosing a branch by type at compile time. ToJson
 * runs WriteJson over a JsonWriter; FromJson parses the text and runs ReadJson over views of the
 * parsed tree. Both recurse through records, optionals, maps and lists down to the scalars. The
 * two chains of branches must stay in step, since one has to read what the other writes, and their
 * order matters, because a type takes the first branch it fits.
 */
#pragma once

// Records to JSON and back, driven by their field lists. These are the conventions of the save file:
// enumerations are numbers but names as map keys, an empty optional is null, and maps keep their order.

#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

#include "core/enum_names.h"
#include "core/fields.h"
#include "core/persistence/json_text.h"
#include "core/time/date_time.h"

namespace orv {
namespace json_detail {

template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
template <class T>
concept Map = requires(T map) {
  map.begin()->second;
};
// Tells lists that can grow, such as std::vector, from those of fixed size, such as std::array.
template <class T>
concept Growable = requires(T list) {
  list.emplace_back();
};

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else {
    if constexpr (NamedEnum<Key>) {
      // An enumerator without a name is written as its number, which ReadKey accepts as well.
      if (const std::string_view name = EnumName(key); !name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<int>(key));
  }
}

template <class Key>
Key ReadKey(const JsonValue& member) {
  const std::string_view text = member.Name();
  if constexpr (std::is_same_v<Key, std::string>) {
    return std::string(text);
  } else {
    if constexpr (NamedEnum<Key>) {
      // Names are tried first; a text that is none may still be a number.
      if (const std::optional<Key> named = ParseEnum<Key>(text)) return *named;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: from_chars alone would take "12a" as 12. An empty text is
    // refused too.
    if (error != std::errc() || end != text.data() + text.size()) member.Fail("not a valid key");
    return static_cast<Key>(number);
  }
}

// Files written by hand, such as the profiles, may name the member.
template <class Enum>
Enum ReadEnum(const JsonValue& in) {
  if constexpr (NamedEnum<Enum>) {
    if (in.IsString()) {
      const std::optional<Enum> named = ParseEnum<Enum>(in.String());
      if (!named) in.Fail("not a known name");
      return *named;
    }
  }
  // A number is taken as it stands; only texts are checked against the names.
  return static_cast<Enum>(in.Int());
}

}  // namespace json_detail

template <class T>
void WriteJson(JsonWriter& out, const T& value) {
  // Strings need their own branch ahead of the list branch, which would otherwise walk their
  // characters. A type that fits nowhere, such as double, ends in the list branch and does not
  // compile.
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    out.Int(static_cast<int>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    out.Float(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    out.String(value.ToIso());
  } else if constexpr (json_detail::Optional<T>) {
    value ? WriteJson(out, *value) : out.Null();
  } else if constexpr (Record<T>) {
    out.Open('{');
    ForEachField(value, [&](std::string_view name, const auto& field) {
      out.Key(name);
      WriteJson(out, field);
    });
    out.Close('}');
  } else if constexpr (json_detail::Map<T>) {
    out.Open('{');
    for (const auto& [key, mapped] : value) {
      out.Key(json_detail::KeyText(key));
      WriteJson(out, mapped);
    }
    out.Close('}');
  } else {
    // Serves growable and fixed lists alike; only reading has to tell them apart.
    out.Open('[');
    for (const auto& element : value) WriteJson(out, element);
    out.Close(']');
  }
}

// Members that the record lacks are ignored, and fields that the text lacks keep their values.
template <class T>
void ReadJson(const JsonValue& in, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = in.Bool();
  } else if constexpr (std::is_same_v<T, int>) {
    value = in.Int();
  } else if constexpr (std::is_enum_v<T>) {
    value = json_detail::ReadEnum<T>(in);
  } else if constexpr (std::is_same_v<T, float>) {
    value = in.Float();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    const std::optional<DateTime> time = DateTime::ParseIso(in.String());
    if (!time) in.Fail("not a date and time");
    value = *time;
  } else if (in.IsNull()) {
    // A test at run time among compile-time ones. Null empties a string, optional, record, map or
    // list, and the branches below can count on a value being there. Numbers, flags, enumerations
    // and dates are handled above, so for them null is an error.
    value = T{};
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = in.String();
  } else if constexpr (json_detail::Optional<T>) {
    // The optional is filled with a default value first, then read in place.
    ReadJson(in, value.emplace());
  } else if constexpr (Record<T>) {
    // Each member is compared with the field names, so the order of members in the text does not
    // matter.
    in.ForEachMember([&](const JsonValue& member) {
      ForEachField(value, [&](std::string_view name, auto& field) {
        if (name == member.Name()) ReadJson(member, field);
      });
    });
  } else if constexpr (json_detail::Map<T>) {
    using Key = std::remove_cvref_t<decltype(value.begin()->first)>;
    // Maps and growable lists are replaced, not merged: entries held before the read are gone.
    value.clear();
    in.ForEachMember(
        [&](const JsonValue& member) { ReadJson(member, value[json_detail::ReadKey<Key>(member)]); });
  } else if constexpr (json_detail::Growable<T>) {
    value.clear();
    in.ForEachElement([&](const JsonValue& element) { ReadJson(element, value.emplace_back()); });
  } else {
    // Checked before the first element is read, so the index below stays within the fixed size.
    if (in.ElementCount() != value.size()) in.Fail("expected " + std::to_string(value.size()) + " elements");
    in.ForEachElement([&](const JsonValue& element) { ReadJson(element, value[element.Index()]); });
  }
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter out;
  WriteJson(out, value);
  return out.Take();
}

// Throws JsonError. A record with a static CheckJson(root) can refuse more than its fields would.
template <class T>
T FromJson(std::string_view text) {
  // Declared outside the callback because the parsed tree is only there while Parse runs, and the
  // record has to outlast it.
  T value{};
  JsonValue::Parse(text, [&](const JsonValue& root) {
    // ReadJson would turn a null root into a default record without complaint.
    if (root.IsNull()) root.Fail("is null");
    // Runs before the fields are read, so the check sees the parsed text itself, including members
    // the record has no field for.
    if constexpr (requires { T::CheckJson(root); }) T::CheckJson(root);
    ReadJson(root, value);
  });
  return value;
}

}  // namespace orv
