// One list of fields a record, so that readers, writers and dumps never repeat it.
#pragma once

#include <string_view>

// Inside a struct, names its stored fields in the order they are written.
#define ORV_FIELDS(...)                                         \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  template <class F>                                            \
  void WithFields(F&& withAll) {                                \
    withAll(__VA_ARGS__);                                       \
  }                                                             \
  template <class F>                                            \
  void WithFields(F&& withAll) const {                          \
    withAll(__VA_ARGS__);                                       \
  }                                                             \
  static_assert(true)

namespace orv {

template <class T>
concept Record = requires {
  T::kFieldNames;
};

// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeFieldName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

// Calls visit(name, field) for each field of the record, in order.
template <Record R, class Visit>
void ForEachField(R& record, Visit&& visit) {
  std::string_view names = R::kFieldNames;
  record.WithFields([&](auto&... fields) { (visit(TakeFieldName(names), fields), ...); });
}

}  // namespace orv
