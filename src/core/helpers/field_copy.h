#pragma once

#include "core/fields.h"

namespace orv::FunctionScript {

// Copies a record's fields into another, but for those that hold nothing (an empty optional or pointer).
template <Record T>
T& SetTClass(const T& loadedData, T& targetData) {
  const auto copy = [](const auto& from, auto& to) {
    if constexpr (requires { *from; }) {
      if (!from) return;
    }
    to = from;
  };
  loadedData.WithFields(
      [&](const auto&... from) { targetData.WithFields([&](auto&... to) { (copy(from, to), ...); }); });
  return targetData;
}

}  // namespace orv::FunctionScript
