#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orv {

// Text that is not JSON, or JSON of another shape than its record. The message names the place.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds compact JSON, placing the commas itself.
class JsonWriter {
 public:
  void Open(char bracket);
  void Close(char bracket) { text_ += bracket; }
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Int(int value);
  // The shortest text that reads back the same, always with a point or an exponent.
  void Float(float value);
  void String(std::string_view value);

  std::string Take() { return std::move(text_); }

 private:
  void Separate();

  std::string text_;
};

// One value of a parsed document, which knows the way to itself. A reading of the wrong type throws
// JsonError.
class JsonValue {
 public:
  using Visitor = std::function<void(const JsonValue&)>;

  // The root lives for the length of the call.
  static void Parse(std::string_view text, const Visitor& visit);

  bool IsNull() const;
  bool IsString() const;
  bool Bool() const;
  int Int() const;
  float Float() const;
  const std::string& String() const;

  // A member's name, or an element's position.
  std::string_view Name() const { return name_; }
  std::size_t Index() const { return index_; }

  std::size_t ElementCount() const;
  void ForEachElement(const Visitor& visit) const;
  void ForEachMember(const Visitor& visit) const;

  [[noreturn]] void Fail(std::string_view cause) const;

 private:
  JsonValue(const void* node, const JsonValue* parent, std::string_view name, std::size_t index)
      : node_(node), parent_(parent), name_(name), index_(index) {}
  std::string Path() const;

  const void* node_;  // untyped, to keep the parser's header out of this one
  const JsonValue* parent_;
  std::string_view name_;
  std::size_t index_;
};

}  // namespace orv
