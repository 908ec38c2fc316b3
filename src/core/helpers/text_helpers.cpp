/*
 * Turns numbers into short display texts, wraps texts in rich-text tags and passes translation
 * requests on to LocalizationManager. The array versions are built on the single-value ones, so a
 * list of floats is spelled by ToText before it is coloured. Nothing here keeps state.
 */
#include "core/helpers/text_helpers.h"

#include <optional>

#include "core/text/localization_manager.h"
#include "engine/base/format.h"
#include "engine/base/math.h"

namespace orv::AllExtension {
namespace {

// Gives nothing for a value of one unit or less, negative ones included, so that the caller can
// try a smaller unit. With unit 1000, 1000 gives nothing, 1500 gives "1.50K" and 123999 is cut to
// "123K".
std::optional<std::string> InUnits(int value, float unit, char suffix) {
  constexpr float kNoDecimalsFrom = 100;
  const float units = static_cast<float>(value) / unit;
  if (units <= 1) return std::nullopt;
  if (units >= kNoDecimalsFrom) return Format("{}{}", TruncToInt(units), suffix);
  return Format("{:.2f}{}", units, suffix);
}

}  // namespace

std::string WrapSizeDeco(std::string_view origin, int size) {
  return Format("<size={}>{}</size>", size, origin);
}

std::string WrapColorDeco(std::string_view origin, std::string_view hexCol) {
  return Format("<color=#{}>{}</color>", hexCol, origin);
}

std::vector<std::string> WrapColorDeco(std::span<const float> origin, std::string_view hexCol) {
  std::vector<std::string> texts = ToStringArray(origin);
  for (std::string& text : texts) text = WrapColorDeco(text, hexCol);
  return texts;
}

std::string ToLocal(std::string_view chineseValue) {
  return LocalizationManager::GetLocalizedValue(chineseValue);
}

std::string ToLocal(int id) {
  return LocalizationManager::GetLocalizedValue(id);
}

std::string ToSci(int value) {
  // Exactly one million is not more than one unit, so it falls through to thousands and reads
  // "1000K".
  if (auto millions = InUnits(value, 1e6f, 'M')) return *millions;
  return InUnits(value, 1e3f, 'K').value_or(std::to_string(value));
}

std::string ToPercentage(float fraction) {
  return Format("{}%", RoundToInt(fraction * 100.0f));
}

std::string ToText(float value) {
  // Large values switch to an exponent: 10000000 reads "1E+07".
  return Format("{:.7G}", value);
}

std::vector<std::string> ToStringArray(std::span<const int> values) {
  std::vector<std::string> texts;
  for (const int value : values) texts.push_back(std::to_string(value));
  return texts;
}

std::vector<std::string> ToStringArray(std::span<const float> values) {
  std::vector<std::string> texts;
  for (const float value : values) texts.push_back(ToText(value));
  return texts;
}

}  // namespace orv::AllExtension
