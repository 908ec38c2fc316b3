/*
 * Picks the wording for the profile's language, by table id or by Chinese source text.
 */
#include "core/text/localization_manager.h"

#include "core/config/dbase.h"
#include "core/config/game_config_data.h"

namespace orv::LocalizationManager {

bool InChinese() {
  return GameConfig().languageType == LanguageType::Chinese;
}

std::string GetLocalizedValue(int key) {
  const LocalizationInfo* row = DBase::allLocalizations().Find(key);
  if (!row) return std::to_string(key) + missingTextString;
  return InChinese() ? row->chineseValue : row->englishValue;
}

std::string GetLocalizedValue(std::string_view chineseValue) {
  std::string text(chineseValue);
  if (InChinese()) return text;
  // Only the plain space goes: "开 始" is looked up as "开始", while a line break or full-width space
  // stays part of the key.
  std::erase(text, ' ');
  const auto* row = DBase::allLocalization_Chinese().Find(text);
  return row ? (*row)->englishValue : text;
}

}  // namespace orv::LocalizationManager
