/*
 * Writes JSON text piece by piece and reads it through light views of a tree parsed by
 * nlohmann::json. The writer works out its commas from the last character written, so callers only
 * have to open, write and close in order. For reading, Parse builds the tree and passes a view of
 * the root to a callback; the visiting methods pass on views of the children. A view points to its
 * parent, from which a failure spells out where it happened.
 */
#include "core/persistence/json_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/format.h"

namespace orv {
namespace {

using Json = nlohmann::ordered_json;

const Json& NodeOf(const void* node) {
  return *static_cast<const Json*>(node);
}

// JSON has no such numbers, and one stray value must not make a save unreadable.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

bool IsPlainAscii(char c) {
  return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

// The parser copies what it has read recursively, so a text nested deeply enough would overflow the stack.
void CheckNesting(std::string_view text) {
  constexpr int kDeepest = 64;
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets behind it are
      // still not counted.
      if (c == '\\') ++i;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > kDeepest) {
      // Positions are reported counting from 1.
      throw JsonError(Format("nested too deeply at byte {}", i + 1));
    }
  }
}

}  // namespace

// A comma is due unless the text is empty or has just opened a bracket or finished a key. After
// "[1" the next value is preceded by one, after "[" it is not. A string that ends in a bracket or
// colon does not mislead this, since its closing quote comes last.
void JsonWriter::Separate() {
  if (!text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':') text_ += ',';
}

void JsonWriter::Open(char bracket) {
  Separate();
  text_ += bracket;
}

void JsonWriter::Key(std::string_view name) {
  // The name gets its comma and its escapes from String; the colon then keeps the value from
  // getting a comma of its own.
  String(name);
  text_ += ':';
}

void JsonWriter::Null() {
  Separate();
  text_ += "null";
}

void JsonWriter::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonWriter::Int(int value) {
  Separate();
  text_ += std::to_string(value);
}

void JsonWriter::Float(float value) {
  // These leave before Separate is called, because String calls it too and a second comma would
  // follow.
  if (std::isnan(value)) return String(kNaN);
  if (std::isinf(value)) return String(value > 0 ? kInfinity : kMinusInfinity);
  Separate();
  const std::string digits = Format("{}", value);
  text_ += digits;
  // Keeps whole floats recognisable as such: 3 is written as 3.0, while 1e+20 stays as it is.
  if (digits.find_first_of(".e") == std::string::npos) text_ += ".0";
}

void JsonWriter::String(std::string_view value) {
  Separate();
  // Plain ASCII needs no escaping and can skip the library.
  if (std::ranges::all_of(value, IsPlainAscii)) {
    text_.append(1, '"').append(value).append(1, '"');
  } else {
    // Leaves valid UTF-8 unescaped and puts a replacement character for invalid bytes, where the
    // default handler would throw.
    text_ += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

void JsonValue::Parse(std::string_view text, const Visitor& visit) {
  CheckNesting(text);
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // Not the parser's own message, which quotes the text: a profile holds keys.
    throw JsonError(Format("not valid JSON at byte {}", error.byte));
  } catch (const Json::out_of_range&) {
    throw JsonError("not valid JSON: a number is out of range");
  }
  // The tree is local, so views and the strings they refer to must not be kept after the callback
  // returns.
  visit(JsonValue(&root, nullptr, {}, 0));
}

bool JsonValue::IsNull() const {
  return NodeOf(node_).is_null();
}

bool JsonValue::IsString() const {
  return NodeOf(node_).is_string();
}

bool JsonValue::Bool() const {
  if (!NodeOf(node_).is_boolean()) Fail("expected true or false");
  return NodeOf(node_).get<bool>();
}

int JsonValue::Int() const {
  if (!NodeOf(node_).is_number()) Fail("expected a number");
  // A double holds every 32-bit integer exactly. So 3.0 is accepted, while 3.5 and 2147483648 are
  // refused before the cast.
  const auto value = NodeOf(node_).get<double>();
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  if (!fits || value != std::trunc(value)) Fail("expected a 32-bit whole number");
  return static_cast<int>(value);
}

float JsonValue::Float() const {
  // Reads back the three texts that the writer uses for non-finite values. Other texts fall
  // through to the number check and fail there.
  if (IsString()) {
    if (String() == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (String() == kInfinity) return std::numeric_limits<float>::infinity();
    if (String() == kMinusInfinity) return -std::numeric_limits<float>::infinity();
  }
  if (!NodeOf(node_).is_number()) Fail("expected a number");
  constexpr double kLargest = std::numeric_limits<float>::max();
  // A number beyond the float range, such as 1e39, becomes the largest float, since casting it
  // directly would be undefined.
  return static_cast<float>(std::clamp(NodeOf(node_).get<double>(), -kLargest, kLargest));
}

const std::string& JsonValue::String() const {
  if (!IsString()) Fail("expected a text");
  return NodeOf(node_).get_ref<const std::string&>();
}

std::size_t JsonValue::ElementCount() const {
  if (!NodeOf(node_).is_array()) Fail("expected a list");
  return NodeOf(node_).size();
}

void JsonValue::ForEachElement(const Visitor& visit) const {
  // ElementCount also refuses a node that is not a list. The child keeps a pointer to this view,
  // so it is only good during the visit.
  for (std::size_t i = 0, count = ElementCount(); i < count; ++i)
    visit(JsonValue(&NodeOf(node_)[i], this, {}, i));
}

void JsonValue::ForEachMember(const Visitor& visit) const {
  if (!NodeOf(node_).is_object()) Fail("expected an object");
  for (const auto& [name, member] : NodeOf(node_).get_ref<const Json::object_t&>()) {
    visit(JsonValue(&member, this, name, 0));
  }
}

// The path is put together from the parents: "hp" in the second element of the root's "units"
// gives "units[1].hp". "root" itself appears only for the root and for elements of a root list, as
// in "root[0]".
std::string JsonValue::Path() const {
  if (!parent_) return "root";
  if (NodeOf(parent_->node_).is_array()) return Format("{}[{}]", parent_->Path(), index_);
  return parent_->parent_ ? Format("{}.{}", parent_->Path(), name_) : std::string(name_);
}

void JsonValue::Fail(std::string_view cause) const {
  throw JsonError(Format("{}: {}", Path(), cause));
}

}  // namespace orv
