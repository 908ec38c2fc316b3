#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Texts in the profile's language, from the translation table.
namespace LocalizationManager {

inline constexpr char missingTextString[] = "Not Found";

bool InChinese();

// An unknown id gives its number followed by the missing text.
std::string GetLocalizedValue(int key);
// In Chinese, the text itself. In English, spaces are dropped before the look-up, and stay dropped on a miss.
std::string GetLocalizedValue(std::string_view chineseValue);

}  // namespace LocalizationManager

struct localizationItem {
  std::string key;
  std::string value;
};

struct ColorPaletteItem {
  std::string name;
  std::string color;
};

// A language pack as a record.
struct LocalizationData {
  std::vector<localizationItem> items;
  std::vector<ColorPaletteItem> colorPalette;
};

}  // namespace orv
