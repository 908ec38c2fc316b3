#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Number formats, rich-text wrappers and translation shortcuts.
namespace orv::AllExtension {

inline bool IsNullOrEmpty(std::string_view text) {
  return text.empty();
}

std::string WrapSizeDeco(std::string_view origin, int size);
// `hexCol` is six hex digits without the "#".
std::string WrapColorDeco(std::string_view origin, std::string_view hexCol);
std::vector<std::string> WrapColorDeco(std::span<const float> origin, std::string_view hexCol);

std::string ToLocal(std::string_view chineseValue);
std::string ToLocal(int id);

// A short amount: 1000, 1.50K, 123M.
std::string ToSci(int value);
// 0.125 is "12%": halves round to even.
std::string ToPercentage(float fraction);
// At most seven significant digits and no trailing zeros.
std::string ToText(float value);
std::vector<std::string> ToStringArray(std::span<const int> values);
std::vector<std::string> ToStringArray(std::span<const float> values);

}  // namespace orv::AllExtension
